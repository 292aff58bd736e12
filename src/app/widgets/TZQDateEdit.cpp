/*
 * Implements the date field. FDateVal holds the stored day and is written to the text by
 * ShowValue, in the editing form while the field is entered and in the display form otherwise.
 * ReadText turns typed text back into a day, but only while the text is modified. FilterKey sends
 * C to the calendar, D to the default date and every other key to DateFieldKey's decision.
 * EnterField and LeaveField, called by the base class when focus changes, switch between the two
 * forms and read the typing; FShownVal, set on each write, is the base StrToZQDate moves for a
 * relative entry.
 */
#include "app/widgets/TZQDateEdit.h"

#include "app/widgets/TQtFieldDialogs.h"
#include "core/DateText.h"
#include "core/Errors.h"

#include <QApplication>
#include <QKeyEvent>

namespace laytime {

TZQDateEdit::TZQDateEdit(QWidget* parent) : TZQFieldEdit(parent) {}

TDayNumber TZQDateEdit::Value() {
  ReadText();
  return FDateVal;
}

void TZQDateEdit::SetValue(TDayNumber day) {
  FDateVal = day;
  ShowValue();
}

void TZQDateEdit::FilterKey(QKeyEvent& event, const QString& key) {
  if (FCalendarKey && (key == u"c" || key == u"C")) {
    ShowCalendar();
    return;
  }
  // D takes the default date only when one is set above 0; otherwise it goes through the date key
  // rules like any other key.
  if ((key == u"d" || key == u"D") && FDefaultDate > 0)
    UseDefaultDate();
  else
    ApplyDecision(event, DateFieldKey(EditStateOf(*this), key, FormatContext()));
  // Any key typed, even a refused one, asks for the text to be read again.
  setModified(true);
}

void TZQDateEdit::EnterField() {
  // A field entered again with its typing still unread keeps the typed text as it is.
  if (isModified())
    return;
  // The editing form replaces the display form; caret and selection stay where they were,
  // within the new text.
  const TEditState before = EditStateOf(*this);
  // The caret is at the start when there is no selection or the selection was made leftwards; this
  // is remembered so the selection can be rebuilt in the same direction.
  const bool caretAtStart = !hasSelectedText() || cursorPosition() == selectionStart();
  ShowValue();
  const int length = static_cast<int>(text().size());
  // Positions are clamped to the new text: start 3 with length 8 in a text now 6 long becomes
  // start 3 with length 3.
  const int start = std::min(before.SelStart, length);
  const int selected = std::min(before.SelLength, length - start);
  if (selected == 0)
    setCursorPosition(start);
  else if (caretAtStart)
    setSelection(start + selected, -selected);
  else
    setSelection(start, selected);
}

void TZQDateEdit::LeaveField() {
  ReadText();
  ShowValue();
  if (!FUnreadableText)
    return;
  // One beep for the text that could not be read; leaving again is silent.
  FUnreadableText = false;
  QApplication::beep();
  emit dateRefused();
}

void TZQDateEdit::FormatContextChanged() {
  if (!isModified())
    ShowValue();
}

void TZQDateEdit::ReadText() {
  if (!isModified())
    return;
  // StrToZQDate moves this day for a relative entry; when the read fails, the field becomes empty
  // instead.
  TDayNumber day = FShownVal;
  bool read = false;
  try {
    read = StrToZQDate(text().trimmed().toStdString(), FDefaultDate, day, FAssumeFuture,
                       FormatContext());
  } catch (const EConvertError&) {
    read = false;
  }
  FIsValid = read;
  FUnreadableText = !read;
  FDateVal = read ? day : EmptyDay;
}

void TZQDateEdit::ShowValue() {
  FShownVal = FDateVal;
  setText(QString::fromStdString(ZQDateToStr(FDateVal, IsInField(), FormatContext())));
}

void TZQDateEdit::UseDefaultDate() {
  SetValue(FDefaultDate);
  const int length = static_cast<int>(text().size());
  // The whole date is selected with the caret at its start, so the next typing replaces it.
  setSelection(length, -length);
}

void TZQDateEdit::ShowCalendar() {
  TQtFieldDialogs qtDialogs;
  // Value reads any typed text first, so the calendar opens on what was typed; a day that is not
  // above 0 is passed as EmptyDay.
  const TDayNumber current = Value();
  const std::optional<TDayNumber> chosen =
      Dialogs(qtDialogs).PickDay(this, current > 0 ? current : EmptyDay, FormatContext());
  // A cancelled calendar changes nothing; a chosen day is stored and shown in place of the typed
  // text.
  if (chosen)
    SetValue(*chosen);
}

} // namespace laytime
