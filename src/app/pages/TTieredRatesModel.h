// The demurrage tiers of a port as the rows of the tier entry dialog: number, from day, from
// time and rate (shown in the demurrage rate unit, stored per day).
#pragma once

#include "core/Enums.h"
#include "core/FormatContext.h"
#include "model/TTieredRates.h"

#include <QAbstractTableModel>

namespace laytime {

class TTieredRatesModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn { colNumber, colFromDay, colFromTime, colRate, ColumnCount };

  TTieredRatesModel(TTieredRates& rates, TDemurrateRateUnit unit, const TFormatContext& context,
                    QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  /// The first tier's day and time stay at day 0, 00:00.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// A day only when the text is a whole number of at least 0; a time (empty or unreadable:
  /// 00:00); a rate typed in the unit (emptied: 0 for the first tier, empty for the others).
  /// A value a tier cannot hold is refused with a beep and changes nothing.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  /// Appends a tier (TTieredRates::Add) when the last one is not empty; true when added.
  bool AppendAfterLast();
  /// Removes an empty last tier while there are at least two.
  void DropEmptyLast();

private:
  TTieredRates& FRates;
  TDemurrateRateUnit FUnit;
  TFormatContext FContext;
};

} // namespace laytime
