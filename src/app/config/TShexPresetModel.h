// The SHEX presets of the template as a grid: description, from day and time, until day and
// time.
#pragma once

#include "core/FormatContext.h"
#include "core/Settings.h"

#include <QAbstractTableModel>

#include <vector>

namespace laytime {

/// The longest description of a preset.
inline constexpr int ShexDescriptionMaxLength = 127;

/// True when no field of the preset is filled in.
inline bool IsEmptyPreset(const TShexRec& preset) {
  return preset == TShexRec{};
}

/// Edits the presets in place. Days are 0 Sunday … 6 Saturday, shown as weekday names; their
/// EditRole is the day number, or EmptyTime for none. Times show as hh:mm; their EditRole is
/// the minute of day and they take typed text as the time cells read it. An until day before
/// the from day is moved into the following week.
class TShexPresetModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn { colDescription, colFromDay, colFromTime, colUntilDay, colUntilTime, ColumnCount };

  TShexPresetModel(std::vector<TShexRec>& presets, const TFormatContext& format,
                   QObject* parent = nullptr);

  /// The presets were replaced from outside: every row is shown afresh.
  void Reload();

  /// An empty preset before `row` (at the end for the row count); its row.
  int InsertPreset(int row);
  void RemovePreset(int row);
  /// Swaps the presets of two rows.
  void SwapPresets(int row, int other);
  bool IsEmptyRow(int row) const;
  /// True while rows are being inserted or removed: the view moves its cursor then, which is
  /// no leaving of a row by the user.
  bool IsChangingRows() const { return FChangingRows; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  static bool IsDayColumn(int column) { return column == colFromDay || column == colUntilDay; }
  static bool IsTimeColumn(int column) { return column == colFromTime || column == colUntilTime; }

private:
  std::vector<TShexRec>& FPresets;
  TFormatContext FFormat;
  bool FChangingRows = false;
};

/// "Sunday" for day 0 … "Saturday" for day 6; days of the following week (7..13) by the same
/// names; the empty string for no day.
QString ShexDayName(int day);

} // namespace laytime
