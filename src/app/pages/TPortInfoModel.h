// The informative entries of the current port as the rows of the Port Details page's grid:
// weekday, date, time and remark.
#pragma once

#include "core/FormatContext.h"

#include <QAbstractTableModel>

#include <functional>

namespace laytime {

class TPortInfoCollection;

class TPortInfoModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn { colDay, colDate, colTime, colRemarks, ColumnCount };

  using TContextSource = std::function<TFormatContext()>;

  /// `context` gives the text forms of the moment (the date-format setting may change).
  explicit TPortInfoModel(TContextSource context, QObject* parent = nullptr);

  /// Shows `entries` (the current port's, or nothing); `loading` rewords typed remarks.
  void SetEntries(TPortInfoCollection* entries, bool loading);
  TPortInfoCollection* Entries() const { return FEntries; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// Takes the edited text of a cell: a date relative to the previous entry's date (an
  /// unreadable one empties the date and beeps), a time, or a remark reworded for the port's
  /// operation.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  /// Appends empty entries until `row` exists.
  void EnsureRow(int row);
  /// Before `row`, an empty entry.
  void InsertEntry(int row);
  /// Removes the entry at `row`; the only entry is cleared instead.
  void DeleteEntry(int row);
  /// Exchanges date, time and remark of the entries at `row` and `other`.
  void SwapEntries(int row, int other);
  /// Removes an empty last entry while there are at least two.
  void DropTrailingEmpty();
  /// The previous entry's date (EmptyDay for the first), the base of a typed date.
  int PreviousDate(int row) const;

private:
  TContextSource FContext;
  TPortInfoCollection* FEntries = nullptr;
  bool FLoading = false;
};

} // namespace laytime
