/*
 * Date cell delegate. EditText writes a whole-number model value as a date text and passes other
 * values through as strings. HandleKey gives D the cell's default day, C the calendar, and each
 * other typed key the date key syntax. The days of each cell come from the FDates callback, or an
 * empty TCellDates when none is set.
 */
#include "app/widgets/TZQDateCellDelegate.h"

#include "app/widgets/TQtFieldDialogs.h"
#include "core/DateText.h"
#include "core/Errors.h"

namespace laytime {

namespace {

// The day the cell text gives, relative to the cell's dates; EmptyDay when it gives none.
TDayNumber DayOfText(const QString& text, const TCellDates& dates, const TFormatContext& context) {
  TDayNumber day = dates.Current;
  // A text that does not parse, whether by a false result or by EConvertError, gives EmptyDay, and
  // the calendar then opens on the fallback day.
  try {
    if (StrToZQDate(text.toStdString(), dates.Default, day, false, context))
      return day;
  } catch (const EConvertError&) {
  }
  return EmptyDay;
}

} // namespace

TZQDateCellDelegate::TZQDateCellDelegate(QObject* parent) : TZQCellDelegate(parent) {}

QString TZQDateCellDelegate::EditText(const QVariant& value) const {
  if (!HoldsWholeNumber(value))
    return value.toString();
  return QString::fromStdString(
      ZQDateToStr(static_cast<TDayNumber>(value.toLongLong()), true, FormatContext()));
}

bool TZQDateCellDelegate::HandleKey(TZQCellEdit& editor, QKeyEvent&, const QString& key) {
  if (key == u"d" || key == u"D") {
    const TDayNumber day = DatesOf(editor).Default;
    if (day == EmptyDay)
      return Refuse();
    WriteDate(editor, day);
    return true;
  }
  if (IsCalculatorKey(key)) {
    ShowCalendar(editor);
    return true;
  }
  return ApplyDecision(editor, DateCellKey(EditStateOf(editor), key, FormatContext()));
}

TCellDates TZQDateCellDelegate::DatesOf(const TZQCellEdit& editor) const {
  return FDates ? FDates(editor.Index()) : TCellDates{};
}

void TZQDateCellDelegate::ShowCalendar(TZQCellEdit& editor) {
  const TCellDates dates = DatesOf(editor);
  const TDayNumber read = DayOfText(editor.text(), dates, FormatContext());
  TQtFieldDialogs qtDialogs;
  const std::optional<TDayNumber> chosen = Dialogs(qtDialogs).PickDay(
      &editor, read != EmptyDay ? read : dates.Fallback, FormatContext());
  if (chosen)
    WriteDate(editor, *chosen);
}

void TZQDateCellDelegate::WriteDate(TZQCellEdit& editor, TDayNumber day) const {
  editor.setText(QString::fromStdString(ZQDateToStr(day, true, FormatContext())));
  // setText clears the line edit's modified flag, so the flag is set again here to count the
  // written date as an edit.
  editor.setModified(true);
}

} // namespace laytime
