/*
 * Implements the time field. FTimeVal holds a minute of day or EmptyTime. FShownVal, the minute
 * last written to the text, is the starting point StrToZQTime receives when typed text is read.
 */
#include "app/widgets/TZQTimeEdit.h"

#include "core/TimeText.h"

namespace laytime {

TZQTimeEdit::TZQTimeEdit(QWidget* parent) : TZQFieldEdit(parent) {}

TMinuteOfDay TZQTimeEdit::Value() {
  if (isModified())
    FTimeVal = ReadText();
  return FTimeVal;
}

void TZQTimeEdit::SetValue(int minute) {
  const bool inDay = minute >= 0 && minute <= MinutesPerDay;
  // A minute outside 0..MinutesPerDay that is not EmptyTime is ignored, and the value and text
  // stay as they were.
  if (!inDay && minute != EmptyTime)
    return;
  FTimeVal = static_cast<TMinuteOfDay>(minute);
  FShownVal = FTimeVal;
  setText(QString::fromStdString(ZQTimeToStr(minute)));
}

void TZQTimeEdit::FilterKey(QKeyEvent& event, const QString& key) {
  ApplyDecision(event, TimeFieldKey(EditStateOf(*this), key, FormatContext().Locale));
}

void TZQTimeEdit::LeaveField() {
  SetValue(isModified() ? ReadText() : FTimeVal);
}

TMinuteOfDay TZQTimeEdit::ReadText() const {
  TMinuteOfDay minute = FShownVal;
  if (!StrToZQTime(text().toStdString(), minute, FormatContext()))
    return EmptyTime;
  return minute;
}

} // namespace laytime
