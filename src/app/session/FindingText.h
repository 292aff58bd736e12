// The text of a validation finding with the place it was found at, for a log line or a status
// message that names the port and the line, as the tool's `calc --json` gives them apart.
#pragma once

#include "calc/CanCalculate.h"

#include <string>

namespace laytime {

class TCalculation;

/// "Port 2 (Qingdao)": the port counted from 1 with its name when it has one.
std::string PortPlaceText(const TCalculation& calculation, int port);

/// "Port 2 (Qingdao), line 3: Invalid SoF entry: ..." for a statement-of-facts line,
/// "Port 2 (Qingdao): ..." for a port, "Pro-rata line 2: ..." for a partner line, the message
/// alone for the voyage. Ports and lines count from 1.
std::string FindingText(const TCalcFinding& finding, const TCalculation& calculation);

} // namespace laytime
