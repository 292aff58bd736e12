/*
 * Routes the percentage cell's keys: C goes to the shared calculator, whose formula factor is 100,
 * and every other key goes to PercentCellKey's decision under the current locale.
 */
#include "app/widgets/TZQPercentCellDelegate.h"

namespace laytime {

TZQPercentCellDelegate::TZQPercentCellDelegate(QObject* parent)
    : TZQNumberCellDelegate(100.0, parent) {}

bool TZQPercentCellDelegate::HandleKey(TZQCellEdit& editor, QKeyEvent&, const QString& key) {
  if (IsCalculatorKey(key)) {
    ShowCalculator(editor);
    return true;
  }
  return ApplyDecision(editor, PercentCellKey(EditStateOf(editor), key, FormatContext().Locale));
}

} // namespace laytime
