/*
 * Edits a borrowed TTieredRates in place as a four-column table of row number, from-day, from-time
 * and rate. Rates are stored as daily figures and converted to and from the dialog's unit through
 * StoredRateToPerHour and PerHourToStoredRate. Each edit is made on a copy of the tier and written
 * back only when the tier's IsValid accepts it, so a refused edit leaves the collection as it was.
 * AppendAfterLast and DropEmptyLast add and remove a trailing tier and announce the row change to
 * views.
 */
#include "app/pages/TTieredRatesModel.h"

#include "core/DailyRates.h"
#include "core/NumberText.h"
#include "core/TimeText.h"

#include <QApplication>

#include <cmath>

namespace laytime {

TTieredRatesModel::TTieredRatesModel(TTieredRates& rates, TDemurrateRateUnit unit,
                                     const TFormatContext& context, QObject* parent)
    : QAbstractTableModel(parent), FRates(rates), FUnit(unit), FContext(context) {}

int TTieredRatesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FRates.GetCount();
}

int TTieredRatesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TTieredRatesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FRates.GetCount())
    return {};
  if (role == Qt::TextAlignmentRole)
    return index.column() == colNumber ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  const TTieredRate& tier = FRates.GetItem(index.row());
  switch (index.column()) {
  case colNumber:
    // The number is the row position plus 1, not a stored value.
    return index.row() + 1;
  case colFromDay:
    return QString::number(tier.FromDay);
  case colFromTime:
    // The edit role gives the raw minute count for the time editor; the display role gives
    // formatted text.
    return role == Qt::EditRole
               ? QVariant(tier.FromTimeInMinutes)
               : QVariant(QString::fromStdString(ZQTimeToStr(tier.FromTimeInMinutes)));
  case colRate: {
    // Both roles show the stored daily rate converted into the dialog's unit; the display text has
    // two decimals.
    const double shown = StoredRateToPerHour(tier.Rate, FUnit);
    if (role == Qt::EditRole)
      return shown;
    return QString::fromStdString(RealToStr(shown, 2, true, FContext));
  }
  }
  return {};
}

QVariant TTieredRatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
    return {};
  static const char* const headings[] = {"#", "From day", "From hours", "Rate"};
  return section >= 0 && section < ColumnCount ? QString(headings[section]) : QVariant();
}

Qt::ItemFlags TTieredRatesModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  const bool fixedStart =
      index.row() == 0 && (index.column() == colFromDay || index.column() == colFromTime);
  // The number column is never editable, and the first tier's day and time are locked.
  if (index.column() != colNumber && !fixedStart)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool TTieredRatesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Checking the flags here also stops direct calls, not only views, from changing a locked cell.
  if (role != Qt::EditRole || !index.isValid() || index.row() >= FRates.GetCount() ||
      !(flags(index) & Qt::ItemIsEditable))
    return false;
  TTieredRate changed = FRates.GetItem(index.row());
  const QString text = value.toString().trimmed();
  switch (index.column()) {
  case colNumber:
    return false;
  case colFromDay: {
    bool whole = false;
    // toInt fails on empty text and fractions, which are refused without a beep; a negative whole
    // number is read here and left for IsValid to judge.
    const int day = text.toInt(&whole);
    if (!whole)
      return false;
    changed.FromDay = day;
    break;
  }
  case colFromTime: {
    const TMinuteOfDay minute = StrToZQTimeValue(text.toStdString(), FContext);
    // An empty or unreadable time becomes 0, which is 00:00.
    changed.FromTimeInMinutes = minute == EmptyTime ? 0 : minute;
    break;
  }
  case colRate: {
    const double typed = StrToReal(text.toStdString(), FContext);
    // Emptying the rate stores 0 on the first tier and an empty rate on later tiers.
    if (typed == EmptyReal)
      changed.Rate = index.row() == 0 ? 0.0 : EmptyReal;
    else
      changed.Rate = PerHourToStoredRate(typed, FUnit);
    break;
  }
  }
  // The whole changed tier is checked, so a value that is acceptable alone can still be refused in
  // combination with the tier's other fields.
  if (!changed.IsValid()) {
    QApplication::beep();
    return false;
  }
  FRates.GetItem(index.row()) = changed;
  // The whole row is refreshed.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
  return true;
}

bool TTieredRatesModel::AppendAfterLast() {
  const int count = FRates.GetCount();
  // When the last tier is still empty, nothing is added and false lets the caller handle the key
  // normally.
  if (count > 0 && FRates.IsEmptyRec(count - 1))
    return false;
  beginInsertRows({}, count, count);
  FRates.Add();
  endInsertRows();
  return true;
}

void TTieredRatesModel::DropEmptyLast() {
  const int last = FRates.GetCount() - 1;
  // Row 0 is never removed; with one tier, last is 0 and nothing happens.
  if (last < 1 || !FRates.IsEmptyRec(last))
    return;
  beginRemoveRows({}, last, last);
  FRates.Delete(last);
  endRemoveRows();
}

} // namespace laytime
