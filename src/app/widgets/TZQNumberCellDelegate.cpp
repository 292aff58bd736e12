/*
 * Supplies what the number cells share in editing. EditText turns a double model value into
 * ungrouped text with FDecimals places. ShowCalculator, called by subclasses on the C key, starts
 * the calculator from CalculatorStartValue and writes a changed result back through WriteNumber.
 */
#include "app/widgets/TZQNumberCellDelegate.h"

#include "app/logic/CellFormulas.h"
#include "app/widgets/TQtFieldDialogs.h"
#include "core/NumberText.h"

namespace laytime {

TZQNumberCellDelegate::TZQNumberCellDelegate(double formulaFactor, QObject* parent)
    : TZQCellDelegate(parent), FFormulaFactor(formulaFactor) {}

QString TZQNumberCellDelegate::EditText(const QVariant& value) const {
  if (value.typeId() != QMetaType::Double)
    return value.toString();
  return QString::fromStdString(RealToStr(value.toDouble(), FDecimals, false, FormatContext()));
}

void TZQNumberCellDelegate::ShowCalculator(TZQCellEdit& editor) {
  const double start =
      CalculatorStartValue(editor.text().toStdString(), FFormulaFactor, FormatContext());
  TQtFieldDialogs qtDialogs;
  const std::optional<double> result =
      Dialogs(qtDialogs).Calculate(&editor, start, FDecimals, FormatContext());
  if (result && *result != start)
    WriteNumber(editor, *result);
}

void TZQNumberCellDelegate::WriteNumber(TZQCellEdit& editor, double value) const {
  editor.setText(QString::fromStdString(RealToStr(value, FDecimals, false, FormatContext())));
  // Marking the editor modified makes the written number count like typed text.
  editor.setModified(true);
}

} // namespace laytime
