/*
 * Keeps a free text in FValue: typed text is trimmed when it is read or when the field is left,
 * while SetValue stores the text untrimmed.
 */
#include "app/widgets/TZQStringEdit.h"

namespace laytime {

TZQStringEdit::TZQStringEdit(QWidget* parent) : TZQFieldEdit(parent) {}

QString TZQStringEdit::Value() {
  if (isModified())
    FValue = text().trimmed();
  return FValue;
}

void TZQStringEdit::SetValue(const QString& value) {
  FValue = value;
  setText(value);
}

void TZQStringEdit::LeaveField() {
  SetValue(isModified() ? text().trimmed() : FValue);
}

} // namespace laytime
