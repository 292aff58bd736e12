// The short human-readable account of a calculated voyage that `laytime-cli calc` prints.
#pragma once

#include "calc/TCalcNotices.h"
#include "core/FormatContext.h"

#include <string>

namespace laytime {
class TCalculation;
}

namespace laytime::cli {

/// Per port the time allowed, used and waited, the time saved or lost that the money is paid
/// on (and the time remaining where that differs, as under a clause of all time saved or inside
/// a reversible group) and the amounts; the same for the sets of ports the mode fills; the net
/// totals and the net balance (despatch less net demurrage); and the notices of the
/// calculation. Durations are days and hh:mm; amounts are in cents as paid, every total formed
/// from the printed figures, as the result report shows them.
std::string TextAccount(const TCalculation& calculation, const TFormatContext& context,
                        const TCalcNotices& notices);

} // namespace laytime::cli
