/*
 * Gives every field editor one key path and one entry/exit pair. keyPressEvent sends typed
 * characters to the subclass's FilterKey, which may pass a TKeyDecision to ApplyDecision. The
 * focus events, checked against FInField and IsPassingFocus, call EnterField and LeaveField once
 * per real entry and exit.
 */
#include "app/widgets/TZQFieldEdit.h"

#include "app/widgets/FieldFocus.h"
#include "app/widgets/TQtFieldDialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace laytime {

TZQFieldEdit::TZQFieldEdit(QWidget* parent) : QLineEdit(parent) {}

void TZQFieldEdit::keyPressEvent(QKeyEvent* event) {
  const QString key = TypedCharacter(*event);
  // Keys that type nothing, such as arrows or Enter, skip the filter and keep the line edit's own
  // handling.
  if (key.isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  FilterKey(*event, key);
}

void TZQFieldEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A focus return that IsPassingFocus reports while the field is still entered does not enter it
  // a second time.
  if (FInField && IsPassingFocus(*event))
    return;
  FInField = true;
  // Emitting first lets a window's handler set the default date before EnterField writes the
  // editing form.
  emit fieldEntered();
  EnterField();
}

void TZQFieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!FInField || IsPassingFocus(*event))
    return;
  FInField = false;
  LeaveField();
  emit fieldLeft();
}

void TZQFieldEdit::FilterKey(QKeyEvent& event, const QString&) {
  QLineEdit::keyPressEvent(&event);
}

void TZQFieldEdit::ApplyDecision(QKeyEvent& event, const TKeyDecision& decision) {
  switch (decision.Verdict) {
  case TKeyVerdict::Accept:
    QLineEdit::keyPressEvent(&event);
    return;
  case TKeyVerdict::Replace:
    TypeInto(*this, decision.Text);
    return;
  case TKeyVerdict::Refuse:
    Refuse();
    return;
  case TKeyVerdict::RefuseQuietly:
    // The key is dropped without a beep or a signal.
    return;
  }
}

void TZQFieldEdit::Refuse() {
  QApplication::beep();
  emit keyRefused();
}

IFieldDialogs& TZQFieldEdit::Dialogs(TQtFieldDialogs& fallback) const {
  return DialogsOr(FDialogs, fallback);
}

} // namespace laytime
