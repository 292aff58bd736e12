// The field editor of a real number: quantities, rates, amounts and percentages.
#pragma once

#include "app/widgets/TZQFieldEdit.h"

namespace laytime {

/// Holds a double or EmptyReal, shown right-aligned with DecimalPlaces decimals and, when
/// ShowThousandSeparators is set, grouped. Typed text is read when Value is asked for while the
/// text is modified, and when the field is left: the locale's thousands separators are dropped
/// and an unreadable text gives EmptyReal. T appends 000 to a whole number typed at the end.
class TZQRealEdit : public TZQFieldEdit {
  Q_OBJECT
  Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
  Q_PROPERTY(
      bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators)

public:
  explicit TZQRealEdit(QWidget* parent = nullptr);

  /// The typed text's number while the text is modified, else the stored value.
  double Value();
  void SetValue(double value);

  int DecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(int places);
  bool ShowThousandSeparators() const { return FShowDelimiter; }
  void SetShowThousandSeparators(bool show);

  /// With the key set, C opens the calculator on the field's value (0 when empty) with
  /// DecimalPlaces decimals, and a confirmed result becomes the value.
  void SetCalculatorKey(bool enabled) { FCalculatorKey = enabled; }

protected:
  void FilterKey(QKeyEvent& event, const QString& key) override;
  void EnterField() override;
  void LeaveField() override;
  void FormatContextChanged() override;

private:
  double ReadText() const;
  void ShowCalculator();

  double FValue;
  int FDecimalPlaces = 0;
  bool FShowDelimiter = false;
  bool FCalculatorKey = false;
};

} // namespace laytime
