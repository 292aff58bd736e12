/*
 * Routes the quantity cell's keys in this order: C to the calculator with factor 1, T to
 * AppendThousands with the locale's decimal separator, F to the full quantity when one is
 * provided, and the rest to QuantityCellKey.
 */
#include "app/widgets/TZQQuantityCellDelegate.h"

namespace laytime {

TZQQuantityCellDelegate::TZQQuantityCellDelegate(QObject* parent)
    : TZQNumberCellDelegate(1.0, parent) {}

bool TZQQuantityCellDelegate::HandleKey(TZQCellEdit& editor, QKeyEvent&, const QString& key) {
  const ILocale& locale = FormatContext().Locale;
  if (IsCalculatorKey(key)) {
    ShowCalculator(editor);
    return true;
  }
  if (IsThousandsKey(key)) {
    if (!AppendThousands(editor, QString::fromStdString(locale.DecimalSeparator())))
      return Refuse();
    return true;
  }
  if (key == u"f" || key == u"F") {
    if (!FFullQuantity)
      return Refuse();
    // The full quantity is written with the cell's decimals and marked as modified.
    WriteNumber(editor, FFullQuantity(editor.Index()));
    return true;
  }
  return ApplyDecision(editor, QuantityCellKey(EditStateOf(editor), key, locale));
}

} // namespace laytime
