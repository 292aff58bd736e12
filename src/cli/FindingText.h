// The text of a validation finding as laytime-cli prints it: the finding's own message, with
// the place it was found at when it has one, as `calc --json` gives it.
#pragma once

#include "calc/CanCalculate.h"

#include <string>

namespace laytime {
class TCalculation;
}

namespace laytime::cli {

/// "Port 2 (Qingdao), line 3: Invalid SoF entry: ..." for a statement-of-facts line,
/// "Port 2 (Qingdao): ..." for a port, "Pro-rata line 2: ..." for a partner line, the message
/// alone for the voyage. Ports and lines count from 1; a port without a name is "Port 2".
std::string FindingText(const TCalcFinding& finding, const TCalculation& calculation);

} // namespace laytime::cli
