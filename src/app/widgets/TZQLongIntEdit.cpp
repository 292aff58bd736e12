/*
 * Implements the whole-number field. FValue holds the number or EmptyInt, and SetValue writes it
 * with or without grouping. ReadText reads typed text back through StrToIntOrEmpty; Value and
 * LeaveField call it only while the text is modified. FilterKey sends C to the calculator, T to
 * AppendThousands and every other key to LongIntFieldKey's decision.
 */
#include "app/widgets/TZQLongIntEdit.h"

#include "app/widgets/TQtFieldDialogs.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/ZQTypes.h"

#include <limits>

namespace laytime {

TZQLongIntEdit::TZQLongIntEdit(QWidget* parent) : TZQFieldEdit(parent), FValue(EmptyInt) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  resize(121, 21);
}

std::int32_t TZQLongIntEdit::Value() {
  if (isModified())
    FValue = ReadText();
  return FValue;
}

void TZQLongIntEdit::SetValue(std::int32_t value) {
  FValue = value;
  setText(QString::fromStdString(IntToStrOrEmpty(value, FShowDelimiter, FormatContext())));
}

void TZQLongIntEdit::SetShowThousandSeparators(bool show) {
  FShowDelimiter = show;
  // The text is rewritten in the new grouping unless unread typing is in the field.
  FormatContextChanged();
}

void TZQLongIntEdit::FilterKey(QKeyEvent& event, const QString& key) {
  if (FCalculatorKey && (key == u"c" || key == u"C")) {
    ShowCalculator();
    return;
  }
  if (IsThousandsKey(key)) {
    // A T that cannot be appended beeps and emits keyRefused.
    if (!AppendThousands(*this, QString()))
      Refuse();
    return;
  }
  ApplyDecision(event, LongIntFieldKey(EditStateOf(*this), key));
}

void TZQLongIntEdit::EnterField() {
  // Selecting the whole text lets the first typed digit replace the number.
  selectAll();
}

void TZQLongIntEdit::LeaveField() {
  // After leaving, the text is always rewritten from FValue, so text and value agree.
  SetValue(isModified() ? ReadText() : FValue);
}

void TZQLongIntEdit::FormatContextChanged() {
  if (!isModified())
    SetValue(FValue);
}

std::int32_t TZQLongIntEdit::ReadText() const {
  return StrToIntOrEmpty(text().toStdString(), FormatContext());
}

void TZQLongIntEdit::ShowCalculator() {
  TQtFieldDialogs qtDialogs;
  const std::int32_t current = Value();
  const std::optional<double> result =
      Dialogs(qtDialogs).Calculate(this, current == EmptyInt ? 0.0 : current, 0, FormatContext());
  if (!result)
    return;
  // A result beyond the 32-bit range (or on the empty marker) is no value of this field.
  const std::int64_t whole = RoundHalfEven(*result);
  // For example, 3000000000 is above the int32 maximum of 2147483647 and is refused, and so is the
  // empty marker itself.
  if (whole <= EmptyInt || whole > std::numeric_limits<std::int32_t>::max()) {
    Refuse();
    return;
  }
  SetValue(static_cast<std::int32_t>(whole));
}

} // namespace laytime
