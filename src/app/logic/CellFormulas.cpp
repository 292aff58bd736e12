/*
 * Reads a cell's text first as a number in the user's format and only then as a formula, so a
 * plain number never goes through the expression evaluator.
 */
#include "app/logic/CellFormulas.h"

#include "app/logic/ExpressionEvaluator.h"
#include "core/NumberText.h"
#include "core/ZQTypes.h"

namespace laytime {

TPercentageEntry ReadPercentageText(std::string_view text, int decimals,
                                    const TFormatContext& context) {
  const double number = StrToReal(text, context);
  if (number != EmptyReal)
    return {number, RealToStr(number, decimals, false, context)};
  const TExpressionResult formula = EvaluateExpression(text);
  // A formula gives a fraction: 4/5 is 0.8, which is stored as 80.
  if (formula.Success)
    return {formula.Value * 100.0, std::string(text)};
  return {EmptyReal, {}};
}

double CalculatorStartValue(std::string_view text, double formulaFactor,
                            const TFormatContext& context) {
  const double number = StrToReal(text, context);
  if (number != EmptyReal)
    return number;
  const TExpressionResult formula = EvaluateExpression(text);
  return formula.Success ? formula.Value * formulaFactor : 0.0;
}

} // namespace laytime
