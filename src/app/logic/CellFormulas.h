// Numbers typed into the percentage and quantity cells of the grids, which may be formulas
// ("4/5" for 80 %, "1200+800" for a quantity).
#pragma once

#include "core/FormatContext.h"

#include <string>
#include <string_view>

namespace laytime {

/// What a percentage cell stores: the percentage and the text the cell shows.
struct TPercentageEntry {
  double Pct; ///< EmptyReal when the text is neither a number nor a formula
  std::string DisplayText;

  bool operator==(const TPercentageEntry&) const = default;
};

/// A number is the percentage itself and is shown again with `decimals` places (50 → 50.00);
/// otherwise a formula's value times 100 is the percentage and the text stays as typed
/// (4/5 → 80 shown as "4/5"); a text that is neither gives EmptyReal and a blank cell.
TPercentageEntry ReadPercentageText(std::string_view text, int decimals,
                                    const TFormatContext& context);

/// The value the calculator starts from on a cell: the text as a number, else the value of
/// the text as a formula times `formulaFactor`, else 0.
double CalculatorStartValue(std::string_view text, double formulaFactor,
                            const TFormatContext& context);

} // namespace laytime
