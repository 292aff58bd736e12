/*
 * Implements the real-number field. FValue holds the number or EmptyReal, and SetValue writes it
 * with FDecimalPlaces decimals and optional grouping. ReadText reads typed text back through
 * StrToReal when Value or LeaveField finds the text modified. A change of decimals or grouping
 * shows the value again through FormatContextChanged, unless unread typing is present.
 */
#include "app/widgets/TZQRealEdit.h"

#include "app/widgets/TQtFieldDialogs.h"
#include "core/NumberText.h"

#include <algorithm>

namespace laytime {

namespace {

// The places RealToStr can write.
constexpr int MaxDecimalPlaces = 18;

} // namespace

TZQRealEdit::TZQRealEdit(QWidget* parent) : TZQFieldEdit(parent), FValue(EmptyReal) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  resize(121, 21);
}

double TZQRealEdit::Value() {
  if (isModified())
    FValue = ReadText();
  return FValue;
}

void TZQRealEdit::SetValue(double value) {
  FValue = value;
  setText(
      QString::fromStdString(RealToStr(value, FDecimalPlaces, FShowDelimiter, FormatContext())));
}

void TZQRealEdit::SetDecimalPlaces(int places) {
  // The decimals are clamped to 0..18, so 25 becomes 18 and -1 becomes 0.
  FDecimalPlaces = std::clamp(places, 0, MaxDecimalPlaces);
  FormatContextChanged();
}

void TZQRealEdit::SetShowThousandSeparators(bool show) {
  FShowDelimiter = show;
  FormatContextChanged();
}

void TZQRealEdit::FilterKey(QKeyEvent& event, const QString& key) {
  if (FCalculatorKey && (key == u"c" || key == u"C")) {
    ShowCalculator();
    return;
  }
  const ILocale& locale = FormatContext().Locale;
  if (IsThousandsKey(key)) {
    // A T that cannot be appended beeps and emits keyRefused.
    if (!AppendThousands(*this, QString::fromStdString(locale.DecimalSeparator())))
      Refuse();
    return;
  }
  ApplyDecision(event, RealFieldKey(EditStateOf(*this), key, locale));
}

void TZQRealEdit::EnterField() {
  // Selecting the whole text lets typing replace the number.
  selectAll();
}

void TZQRealEdit::LeaveField() {
  // Unread typing is read once here, and the text is then written again in the field's format.
  SetValue(isModified() ? ReadText() : FValue);
}

void TZQRealEdit::FormatContextChanged() {
  // Typing not yet read is left alone; otherwise the value is shown again in the new format.
  if (!isModified())
    SetValue(FValue);
}

double TZQRealEdit::ReadText() const {
  return StrToReal(text().toStdString(), FormatContext());
}

void TZQRealEdit::ShowCalculator() {
  TQtFieldDialogs qtDialogs;
  const double current = Value();
  const std::optional<double> result = Dialogs(qtDialogs).Calculate(
      this, current == EmptyReal ? 0.0 : current, FDecimalPlaces, FormatContext());
  if (result)
    SetValue(*result);
}

} // namespace laytime
