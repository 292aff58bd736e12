/*
 * Presents a port's informative entries, held in a borrowed TPortInfoCollection, as a four-column
 * Qt table of weekday, date, time and remark, with every column except the weekday editable.
 * SetEntries swaps the collection pointer inside a model reset; the pointer may be null, and then
 * the model has no rows and refuses every edit. The context callback is called at each use, so
 * date and time text follow the current settings. The row operations (EnsureRow, InsertEntry,
 * DeleteEntry, SwapEntries, DropTrailingEmpty) change the collection and send the matching Qt row
 * or data signals, so views stay in step.
 */
#include "app/pages/TPortInfoModel.h"

#include "core/DateText.h"
#include "core/Errors.h"
#include "core/OperationWords.h"
#include "core/TimeText.h"
#include "model/TPortInfoCollection.h"

#include <QApplication>

namespace laytime {

TPortInfoModel::TPortInfoModel(TContextSource context, QObject* parent)
    : QAbstractTableModel(parent), FContext(std::move(context)) {}

// The reset brackets both assignments, so views drop the rows of the previous collection before
// the new pointer is read; FLoading applies to remarks typed later.
void TPortInfoModel::SetEntries(TPortInfoCollection* entries, bool loading) {
  beginResetModel();
  FEntries = entries;
  FLoading = loading;
  endResetModel();
}

// The table is flat: a valid parent gives 0 rows, and so does having no collection.
int TPortInfoModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !FEntries ? 0 : FEntries->Count();
}

int TPortInfoModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TPortInfoModel::data(const QModelIndex& index, int role) const {
  // The row check keeps a view from reading past the collection when it asks for a row the
  // collection no longer has.
  if (!FEntries || !index.isValid() || index.row() >= FEntries->Count())
    return {};
  const TDateTimeInfoRec& entry = FEntries->GetItem(index.row()).FDateTimeInfoRec;
  const bool edit = role == Qt::EditRole;
  if (role != Qt::DisplayRole && !edit)
    return {};
  switch (index.column()) {
  case colDay:
    // The weekday is worked out from the date and has no edit form, so both roles give the name.
    return QString::fromStdString(WeekdayName(entry.Date, false));
  case colDate:
    // For editing, an empty date goes out as an empty string, so the editor opens blank instead of
    // showing the empty-day value; other dates go out as their day number.
    if (edit)
      return entry.Date == EmptyDay ? QVariant(QString()) : QVariant(entry.Date);
    return QString::fromStdString(ZQDateToStr(entry.Date, false, FContext()));
  case colTime:
    // In the same way, an empty time is edited as blank text and any other time as its minute
    // count.
    if (edit)
      return entry.Time == EmptyTime ? QVariant(QString()) : QVariant(int(entry.Time));
    return QString::fromStdString(ZQTimeToStr(entry.Time));
  case colRemarks:
    return QString::fromStdString(entry.Text);
  }
  return {};
}

QVariant TPortInfoModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical)
    return section + 1;
  static const char* const headings[] = {"Day", "Date", "Time", "Remarks"};
  return section >= 0 && section < ColumnCount ? QString(headings[section]) : QVariant();
}

Qt::ItemFlags TPortInfoModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // The weekday cell is left read-only because it follows from the date.
  if (index.column() != colDay)
    flags |= Qt::ItemIsEditable;
  return flags;
}

// Row equal to Count() is accepted and gives the last entry's date, the base for a row about to be
// appended; for example, with three entries PreviousDate(3) returns entry 2's date.
int TPortInfoModel::PreviousDate(int row) const {
  if (!FEntries || row <= 0 || row > FEntries->Count())
    return EmptyDay;
  return FEntries->GetItem(row - 1).FDateTimeInfoRec.Date;
}

bool TPortInfoModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!FEntries || role != Qt::EditRole || !index.isValid() || index.row() >= FEntries->Count())
    return false;
  TDateTimeInfoRec& entry = FEntries->GetItem(index.row()).FDateTimeInfoRec;
  // Date and time are read from the trimmed text; the remark below uses the untrimmed value.
  const std::string text = value.toString().trimmed().toStdString();
  switch (index.column()) {
  case colDay:
    return false;
  case colDate: {
    TDayNumber day = EmptyDay;
    bool read = false;
    try {
      // The text is read relative to the previous entry's date; an ELaytimeError thrown while
      // reading counts as an unreadable date.
      read = StrToZQDate(text, PreviousDate(index.row()), day, false, FContext());
    } catch (const ELaytimeError&) {
      read = false;
    }
    // An unreadable date is not refused: the date is emptied, the user hears a beep, and setData
    // still returns true.
    if (!read) {
      day = EmptyDay;
      QApplication::beep();
    }
    entry.Date = day;
    // The signal covers the weekday as well, because it changes with the date; returning here
    // skips the single-cell signal at the end.
    emit dataChanged(this->index(index.row(), colDay), this->index(index.row(), colDate));
    return true;
  }
  case colTime:
    entry.Time = StrToZQTimeValue(text, FContext());
    break;
  case colRemarks:
    // Remarks are passed through AdaptOperationWords with the loading flag given to SetEntries.
    entry.Text = AdaptOperationWords(value.toString().toStdString(), FLoading);
    break;
  }
  emit dataChanged(index, index);
  return true;
}

// Every missing row is announced in one insert; for example, with 2 entries, EnsureRow(4) adds
// rows 2, 3 and 4.
void TPortInfoModel::EnsureRow(int row) {
  if (!FEntries || row < FEntries->Count())
    return;
  beginInsertRows({}, FEntries->Count(), row);
  while (FEntries->Count() <= row)
    FEntries->Add();
  endInsertRows();
}

void TPortInfoModel::InsertEntry(int row) {
  // Row equal to Count() is allowed and appends at the end.
  if (!FEntries || row < 0 || row > FEntries->Count())
    return;
  beginInsertRows({}, row, row);
  FEntries->Insert(row);
  endInsertRows();
}

void TPortInfoModel::DeleteEntry(int row) {
  if (!FEntries || row < 0 || row >= FEntries->Count())
    return;
  // The only entry is cleared in place, not removed, so the grid keeps at least one row; the row
  // count does not change, so only dataChanged is sent.
  if (FEntries->Count() == 1) {
    FEntries->GetItem(0).ClearData();
    emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
    return;
  }
  beginRemoveRows({}, row, row);
  FEntries->Delete(row);
  endRemoveRows();
}

void TPortInfoModel::SwapEntries(int row, int other) {
  if (!FEntries || row < 0 || other < 0 || row >= FEntries->Count() || other >= FEntries->Count())
    return;
  // Only the FDateTimeInfoRec parts change places; anything else in the two items stays on its
  // row.
  std::swap(FEntries->GetItem(row).FDateTimeInfoRec, FEntries->GetItem(other).FDateTimeInfoRec);
  // The signal spans every row between the two; swapping rows 1 and 4 refreshes rows 1 to 4.
  emit dataChanged(index(std::min(row, other), 0), index(std::max(row, other), ColumnCount - 1));
}

void TPortInfoModel::DropTrailingEmpty() {
  // At most one row goes per call, and never the only remaining one.
  if (!FEntries || FEntries->Count() < 2 || !FEntries->IsEmptyRec(FEntries->Count() - 1))
    return;
  const int last = FEntries->Count() - 1;
  beginRemoveRows({}, last, last);
  FEntries->Delete(last);
  endRemoveRows();
}

} // namespace laytime
