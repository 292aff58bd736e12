/*
 * Presents the shown port's statement of facts lines as a nine-column table and turns typed cells
 * into line changes. Every access looks the collection up through the session by FPort, so nothing
 * is cached between calls. setData sends each editable column to a Store method that parses the
 * text, may ask the user a question, and either refuses with inputRefused or changes the line.
 * Afterwards the edited row and the next are repainted and cellStored is emitted. Row commands
 * wrap collection changes in Qt's insert and remove notifications while FChangingRows is set.
 */
#include "app/sof/TSoFTableModel.h"

#include "app/logic/CellFormulas.h"
#include "app/session/TAppSession.h"
#include "app/sof/SoFConditions.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "core/TimeText.h"

#include <QScopedValueRollback>

namespace laytime {

namespace {

// Minutes in a day; 1440 is 24:00, which IsTime accepts as a valid time.
constexpr TMinuteOfDay EndOfDay = 1440;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// An empty day becomes a blank string, so the editor opens empty rather than showing a day number.
QVariant DayOrBlank(TDayNumber day) {
  return day == EmptyDay ? QVariant(QString()) : QVariant(static_cast<int>(day));
}

QVariant TimeOrBlank(TMinuteOfDay minute) {
  return minute == EmptyTime ? QVariant(QString()) : QVariant(static_cast<int>(minute));
}

bool IsTime(TMinuteOfDay minute) {
  return minute >= 0 && minute <= EndOfDay;
}

} // namespace

TSoFTableModel::TSoFTableModel(TAppSession& session, QObject* parent)
    : QAbstractTableModel(parent), FSession(session) {}

void TSoFTableModel::SetPort(int port, TConditionSet conditions) {
  beginResetModel();
  FPort = port;
  FConditions = conditions;
  endResetModel();
}

TSoFCollection* TSoFTableModel::Collection() const {
  TPortCollection& ports = FSession.Calculation.Ports;
  // A port index outside the session's ports, including -1, gives no collection, and rowCount then
  // reports zero lines.
  if (FPort < 0 || FPort >= ports.Count())
    return nullptr;
  return &ports.GetItem(FPort).SoFCollection;
}

void TSoFTableModel::InsertLine(int row) {
  // The rollback restores FChangingRows on every exit path. The line commands use Collection()
  // unchecked, so they need a shown port.
  const QScopedValueRollback changing(FChangingRows, true);
  beginInsertRows(QModelIndex(), row, row);
  Collection()->Insert(row);
  endInsertRows();
  // Inserting changes which line comes before each row, so the new row and the one after it are
  // repainted.
  RowsChangedFrom(row);
}

void TSoFTableModel::AppendLine() {
  const QScopedValueRollback changing(FChangingRows, true);
  // No other row is repainted: the appended line follows the old last line, whose own cells do not
  // change.
  const int row = Collection()->Count();
  beginInsertRows(QModelIndex(), row, row);
  Collection()->Add();
  endInsertRows();
}

void TSoFTableModel::RemoveLine(int row) {
  const QScopedValueRollback changing(FChangingRows, true);
  beginRemoveRows(QModelIndex(), row, row);
  Collection()->Delete(row);
  endRemoveRows();
  RowsChangedFrom(row);
}

void TSoFTableModel::ClearLine(int row) {
  Collection()->GetItem(row).ClearData();
  RowsChangedFrom(row);
}

void TSoFTableModel::Reload() {
  beginResetModel();
  endResetModel();
}

void TSoFTableModel::RowsChangedFrom(int row) {
  // A line's start is the end of the line before it: the next line shows new from cells.
  const int last = std::min(row + 1, rowCount() - 1);
  if (row <= last)
    emit dataChanged(index(row, 0), index(last, ColumnCount - 1));
}

TDayTime TSoFTableModel::ShownFrom(int row) const {
  TDayTime from = Collection()->GetFrom(row);
  // A line starting on day 100 at 1440 shows day 101 at 00:00; with an empty day the 1440 is kept
  // as it is.
  if (from.Minute == EndOfDay && from.Day != EmptyDay)
    return {from.Day + 1, 0};
  return from;
}

QStringList TSoFTableModel::RemarkChoices(int row) const {
  // The condition's numeric code indexes the template's remark lists; a code past the end gives no
  // choices.
  const auto code = static_cast<std::size_t>(Collection()->GetItem(row).Condition());
  const auto& lists = FSession.Calculation.TemplateSettings.RemarkLists;
  QStringList choices;
  if (code < lists.size())
    for (const std::string& remark : lists[code])
      choices.append(Text(remark));
  return choices;
}

int TSoFTableModel::rowCount(const QModelIndex& parent) const {
  const TSoFCollection* lines = Collection();
  return parent.isValid() || lines == nullptr ? 0 : lines->Count();
}

int TSoFTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSoFTableModel::data(const QModelIndex& index, int role) const {
  const TSoFCollection* lines = Collection();
  if (lines == nullptr || !index.isValid() || index.row() >= lines->Count())
    return {};
  const TSoFLine& line = lines->GetItem(index.row());
  if (role == Qt::DisplayRole)
    return DisplayText(line, index.column());
  if (role == Qt::EditRole)
    return EditValue(line, index.column());
  if (role == RemarkChoicesRole && index.column() == cellRemarkCombo)
    return RemarkChoices(index.row());
  return {};
}

QVariant TSoFTableModel::DisplayText(const TSoFLine& line, int column) const {
  const TFormatContext context = FSession.Format();
  const TDayTime from = ShownFrom(line.Index());
  switch (static_cast<TColumn>(column)) {
  case SOFcellFromDay:
    return Text(WeekdayName(from.Day, false));
  case SOFcellFromDate:
    return Text(ZQDateToStr(from.Day, false, context));
  case SOFcellFromTime:
    // Times outside 0..1440, such as the empty marker, show as blank.
    return IsTime(from.Minute) ? Text(ZQTimeToStr(from.Minute)) : QString();
  case SOFcellUntilDay:
    return Text(WeekdayName(line.UntilDate(), false));
  case SOFcellUntilDate:
    return Text(ZQDateToStr(line.UntilDate(), false, context));
  case SOFCellUntilTime:
    return IsTime(line.UntilTime()) ? Text(ZQTimeToStr(line.UntilTime())) : QString();
  case SOFcellCondition:
    return ConditionItems(FConditions).value(ConditionItemOf(line.Condition(), FConditions));
  case SOFcellPctStr:
    return Text(line.PctDisplayString());
  case cellRemarkCombo:
    return Text(line.Remark());
  case ColumnCount:
    break;
  }
  return {};
}

// Editors get raw values where they need them: the until date as a day number, the until time as
// minutes (blank when invalid), and the condition as its item in the current set. Other columns
// edit their shown text.
QVariant TSoFTableModel::EditValue(const TSoFLine& line, int column) const {
  switch (column) {
  case SOFcellUntilDate:
    return DayOrBlank(line.UntilDate());
  case SOFCellUntilTime:
    return TimeOrBlank(IsTime(line.UntilTime()) ? line.UntilTime() : EmptyTime);
  case SOFcellCondition:
    return ConditionItemOf(line.Condition(), FConditions);
  default:
    return DisplayText(line, column);
  }
}

Qt::ItemFlags TSoFTableModel::flags(const QModelIndex& index) const {
  const TSoFCollection* lines = Collection();
  if (lines == nullptr || !index.isValid() || index.row() >= lines->Count())
    return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // The from columns and the until weekday are derived, so editing starts at the until date.
  if (index.column() < SOFcellUntilDate)
    return shown;
  if (index.column() == SOFcellPctStr &&
      !IsPartialCondition(lines->GetItem(index.row()).Condition()))
    return shown;
  return shown | Qt::ItemIsEditable;
}

bool TSoFTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TSoFCollection* lines = Collection();
  // FStoring refuses a second commit made while a question from an earlier store is still open.
  if (lines == nullptr || !index.isValid() || index.row() >= lines->Count() || FStoring)
    return false;
  TSoFLine& line = lines->GetItem(index.row());
  // Remark choices are saved without a repaint or cellStored; the delegate sends them just before
  // the remark text.
  if (role == RemarkChoicesRole && index.column() == cellRemarkCombo) {
    StoreRemarkChoices(line, value.toStringList());
    return true;
  }
  if (role != Qt::EditRole)
    return false;
  const QScopedValueRollback storing(FStoring, true);
  bool stored = true;
  switch (index.column()) {
  case SOFcellUntilDate:
    stored = StoreUntilDate(line, value.toString());
    break;
  case SOFCellUntilTime:
    stored = StoreUntilTime(line, value.toString());
    break;
  case SOFcellCondition:
    stored = StoreCondition(line, value.toInt());
    break;
  case SOFcellPctStr:
    stored = StorePercentage(line, value.toString());
    break;
  case cellRemarkCombo:
    line.SetRemark(value.toString().toStdString());
    break;
  default:
    return false;
  }
  // The repaint and cellStored also happen when the store was refused, so listeners see every
  // commit.
  RowsChangedFrom(index.row());
  emit cellStored(index.row(), index.column());
  return stored;
}

bool TSoFTableModel::StoreUntilDate(TSoFLine& line, const QString& text) {
  const TFormatContext context = FSession.Format();
  const TDayTime from = ShownFrom(line.Index());
  TDayNumber day = line.UntilDate();
  bool read = false;
  try {
    // The text is read with the shown from day passed along; a conversion exception counts as
    // unreadable, and the line keeps its date.
    read = StrToZQDate(text.trimmed().toStdString(), from.Day, day, false, context);
  } catch (const EConvertError&) {
  }
  if (!read) {
    Refused(text, "date");
    return false;
  }
  // An editor closed without a change asks nothing again.
  if (day == line.UntilDate())
    return true;
  line.SetUntilDate(day);
  // The date is already stored; this message appears when it falls before the from day, and its
  // result changes nothing.
  if (from.Day != EmptyDay && day != EmptyDay && day < from.Day)
    FSession.Dialogs().Show(TMessageKind::Confirmation,
                            "\"Until\" date must be later then \"From\" date " +
                                ZQDateToStr(from.Day, false, context) + "\nPlease correct",
                            TDialogButtons::YesNo);
  return true;
}

bool TSoFTableModel::StoreUntilTime(TSoFLine& line, const QString& text) {
  const TFormatContext context = FSession.Format();
  const std::string typed = text.trimmed().toStdString();
  const TMinuteOfDay until = StrToZQTimeValue(typed, context);
  // Blank input reads as EmptyTime and is stored, clearing the time; only unreadable text that is
  // not blank is refused.
  if (until == EmptyTime && !typed.empty()) {
    Refused(text, "time");
    return false;
  }
  if (until == line.UntilTime())
    return true;
  line.SetUntilTime(until);
  const TDayTime from = line.GetFrom();
  // A time without an until date takes the from day, or the next day when the line starts at
  // 24:00, which then never raises the question below.
  if (until != EmptyTime && line.UntilDate() == EmptyDay && from.Day != EmptyDay)
    line.SetUntilDate(from.Minute == EndOfDay ? from.Day + 1 : from.Day);
  const bool timesSet = until != EmptyTime && IsTime(from.Minute);
  // Asks only when both times are valid, the until time is not after the from time, and the until
  // day is not after the from day. Example: from day 100 at 08:00, 06:00 typed with no until date;
  // the date becomes 100, neither 480 < 360 nor 100 < 100 holds, so day 101 at 06:00 is offered.
  if (!timesSet || from.Minute < until || from.Day < line.UntilDate())
    return true;
  // Without an until date there is no next day, so a Yes answer leaves the date empty.
  const TDayNumber nextDay = line.UntilDate() == EmptyDay ? EmptyDay : line.UntilDate() + 1;
  const std::string question =
      "\"Until\" time " + ZQTimeToStr(until) + " must be later then \"From\" time " +
      ZQTimeToStr(from.Minute) + ".\nUse this time with next day " +
      ZQDateToStr(nextDay, false, context) + " " + ZQTimeToStr(until) + " ?";
  if (FSession.Dialogs().AskYesNo(question) && nextDay != EmptyDay)
    line.SetUntilDate(nextDay);
  return true;
}

bool TSoFTableModel::StoreCondition(TSoFLine& line, int item) {
  line.SetCondition(ConditionOfItem(item, FConditions));
  // The template's defaults for the new condition are applied right away, using the session's
  // percentage decimals and format.
  TSoFCollection::ApplyConditionDefaults(line, FSession.Calculation.TemplateSettings,
                                         FSession.Settings.PctDecimals, FSession.Format());
  return true;
}

bool TSoFTableModel::StorePercentage(TSoFLine& line, const QString& text) {
  const TPercentageEntry entry = ReadPercentageText(
      text.trimmed().toStdString(), FSession.Settings.PctDecimals, FSession.Format());
  // Blank text is not refused: whatever the reader returns for it is stored.
  if (entry.Pct == EmptyReal && !text.trimmed().isEmpty()) {
    Refused(text, "percentage");
    return false;
  }
  // Both the value and its display text come from the reader, so the cell shows the text as the
  // reader formatted it.
  line.SetPct(entry.Pct);
  line.SetPctDisplayString(entry.DisplayText);
  return true;
}

void TSoFTableModel::StoreRemarkChoices(const TSoFLine& line, const QStringList& choices) {
  const auto code = static_cast<std::size_t>(line.Condition());
  auto& lists = FSession.Calculation.TemplateSettings.RemarkLists;
  // The whole list of the line's condition is replaced, so the change reaches every line with that
  // condition; an unknown code is ignored.
  if (code >= lists.size())
    return;
  std::vector<std::string> remarks;
  for (const QString& choice : choices)
    remarks.push_back(choice.toStdString());
  lists[code] = std::move(remarks);
}

void TSoFTableModel::Refused(const QString& text, const char* what) {
  emit inputRefused(QStringLiteral("\"%1\" is not a valid %2; the line keeps its value.")
                        .arg(text.trimmed(), QString::fromLatin1(what)));
}

} // namespace laytime
