// The field editor of a whole number.
#pragma once

#include "app/widgets/TZQFieldEdit.h"

#include <cstdint>

namespace laytime {

/// Holds a 32-bit whole number or EmptyInt (-2147483647), shown right-aligned and, when
/// ShowThousandSeparators is set, grouped. Typed text is read when Value is asked for while
/// the text is modified, and when the field is left: the locale's thousands separators are
/// dropped (a blank between digit groups is no number) and an unreadable text gives EmptyInt.
/// T appends 000 at the end of the text.
class TZQLongIntEdit : public TZQFieldEdit {
  Q_OBJECT
  Q_PROPERTY(
      bool ShowThousandSeparators READ ShowThousandSeparators WRITE SetShowThousandSeparators)

public:
  explicit TZQLongIntEdit(QWidget* parent = nullptr);

  /// The typed text's number while the text is modified, else the stored value.
  std::int32_t Value();
  void SetValue(std::int32_t value);

  bool ShowThousandSeparators() const { return FShowDelimiter; }
  void SetShowThousandSeparators(bool show);

  /// With the key set, C opens the calculator on the field's value (0 when empty) without
  /// decimals, and a confirmed result, rounded to a whole number, becomes the value.
  void SetCalculatorKey(bool enabled) { FCalculatorKey = enabled; }

protected:
  void FilterKey(QKeyEvent& event, const QString& key) override;
  void EnterField() override;
  void LeaveField() override;
  void FormatContextChanged() override;

private:
  std::int32_t ReadText() const;
  void ShowCalculator();

  std::int32_t FValue;
  bool FShowDelimiter = false;
  bool FCalculatorKey = false;
};

} // namespace laytime
