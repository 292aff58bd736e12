/*
 * Shows and edits a vector of SHEX presets held by reference, so every change lands at once in the
 * caller's vector. Inserts and removes wrap the vector change in the view's begin/end
 * notifications and raise FChangingRows meanwhile. Every edit goes through setData, which trims
 * descriptions, keeps days in 0..13 or EmptyTime and reads times with the stored format. setData
 * then reports the whole row as changed.
 */
#include "app/config/TShexPresetModel.h"

#include "core/TimeText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace laytime {

namespace {

constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr int DaysPerWeek = 7;

bool IsDay(int day) {
  return day >= 0 && day < 2 * DaysPerWeek;
}

/// Keeps the until day within the week that starts on the from day.
void NormaliseUntilDay(TShexRec& preset) {
  // If either day is missing, nothing is moved.
  if (!IsDay(preset.FromDay) || !IsDay(preset.UntilDay))
    return;
  // From Friday (5) until Tuesday (2): 2 < 5, so until becomes 9, Tuesday of the following week.
  // From 1 until 10: 10 % 7 is 3, which is not below 1, so until becomes 3, back in the first
  // week.
  int until = preset.UntilDay % DaysPerWeek;
  if (until < preset.FromDay)
    until += DaysPerWeek;
  preset.UntilDay = static_cast<std::int16_t>(until);
}

} // namespace

QString ShexDayName(int day) {
  // Day 9 gives "Tuesday", the same name as day 2.
  return IsDay(day) ? QString::fromLatin1(DayNames[static_cast<std::size_t>(day % DaysPerWeek)])
                    : QString();
}

TShexPresetModel::TShexPresetModel(std::vector<TShexRec>& presets, const TFormatContext& format,
                                   QObject* parent)
    : QAbstractTableModel(parent), FPresets(presets), FFormat(format) {}

void TShexPresetModel::Reload() {
  // A reset with nothing in between tells the view that the whole vector may have changed.
  beginResetModel();
  endResetModel();
}

int TShexPresetModel::InsertPreset(int row) {
  // Rows out of range are clamped: -1 inserts first, and a row past the end appends.
  row = std::clamp(row, 0, rowCount());
  // The flag is raised before beginInsertRows, so the view's cursor move during the insert counts
  // as the model's own.
  FChangingRows = true;
  beginInsertRows({}, row, row);
  FPresets.insert(FPresets.begin() + row, TShexRec{});
  endInsertRows();
  FChangingRows = false;
  return row;
}

void TShexPresetModel::RemovePreset(int row) {
  if (row < 0 || row >= rowCount())
    return;
  FChangingRows = true;
  beginRemoveRows({}, row, row);
  FPresets.erase(FPresets.begin() + row);
  endRemoveRows();
  FChangingRows = false;
}

void TShexPresetModel::SwapPresets(int row, int other) {
  if (row < 0 || other < 0 || row >= rowCount() || other >= rowCount() || row == other)
    return;
  std::swap(FPresets[static_cast<std::size_t>(row)], FPresets[static_cast<std::size_t>(other)]);
  // Both rows and every row between them are reported changed, from the lower row to the higher.
  emit dataChanged(index(std::min(row, other), 0), index(std::max(row, other), ColumnCount - 1));
}

bool TShexPresetModel::IsEmptyRow(int row) const {
  return row >= 0 && row < rowCount() && IsEmptyPreset(FPresets[static_cast<std::size_t>(row)]);
}

int TShexPresetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FPresets.size());
}

int TShexPresetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TShexPresetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  const TShexRec& preset = FPresets[static_cast<std::size_t>(index.row())];
  const bool display = role == Qt::DisplayRole;
  switch (index.column()) {
  case colDescription:
    return QString::fromStdString(preset.Remark);
  case colFromDay:
    // DisplayRole gives the weekday name, or an empty text for no day. EditRole gives the raw
    // number that the day delegate reads.
    return display ? QVariant(ShexDayName(preset.FromDay)) : QVariant(int(preset.FromDay));
  case colFromTime:
    return display ? QVariant(QString::fromStdString(ZQTimeToStr(preset.FromTime)))
                   : QVariant(int(preset.FromTime));
  case colUntilDay:
    return display ? QVariant(ShexDayName(preset.UntilDay)) : QVariant(int(preset.UntilDay));
  case colUntilTime:
    return display ? QVariant(QString::fromStdString(ZQTimeToStr(preset.UntilTime)))
                   : QVariant(int(preset.UntilTime));
  }
  return {};
}

bool TShexPresetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  TShexRec& preset = FPresets[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  if (column == colDescription) {
    // After trimming, any text beyond ShexDescriptionMaxLength characters is cut off.
    preset.Remark = value.toString().trimmed().left(ShexDescriptionMaxLength).toStdString();
  } else if (IsDayColumn(column)) {
    const int day = value.toInt();
    // A number outside 0..13 clears the day.
    const auto stored = static_cast<std::int16_t>(IsDay(day) ? day : EmptyTime);
    (column == colFromDay ? preset.FromDay : preset.UntilDay) = stored;
    // This runs after either day changes, so setting the from day can move the until day as well.
    NormaliseUntilDay(preset);
  } else {
    TMinuteOfDay minute = EmptyTime;
    // If the time syntax refuses the text, the cell stays unchanged and the edit is rejected.
    if (!StrToZQTime(value.toString().toStdString(), minute, FFormat))
      return false;
    (column == colFromTime ? preset.FromTime : preset.UntilTime) = minute;
  }
  // The whole row is reported, because a change to one day can alter the other day column.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
  return true;
}

QVariant TShexPresetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  switch (section) {
  case colDescription:
    return QStringLiteral("Description");
  case colFromDay:
    return QStringLiteral("From day");
  case colFromTime:
  // Both time columns share one caption; the day captions beside them tell them apart.
  case colUntilTime:
    return QStringLiteral("Time");
  case colUntilDay:
    return QStringLiteral("Until day");
  }
  return {};
}

Qt::ItemFlags TShexPresetModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace laytime
