// The long voyage the report and file benchmarks work on.
#pragma once

namespace laytime {

class TCalculation;

/// Fills `calc` with `ports` loading ports, each with `lines` statement-of-facts lines of three
/// hours (every seventh one rain), and calculates it.
void FillVoyage(TCalculation& calc, int ports, int lines);

} // namespace laytime
