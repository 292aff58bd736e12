// The line that names a port in the port list of the Port Details page and in the port choice
// of the Pro Rata Split page.
#pragma once

#include <string>

namespace laytime {

class TCalculation;

/// The port's name followed by its mode tag, or "Port {n}" (1-based) for a port without a name.
/// Tags by calculation mode: undefined " (UNDEF)"; loading reversible " (Rev L)" for a loading
/// port; discharging reversible " (Rev D)" for a discharging port; loading and discharging
/// reversible " (Rev L)" or " (Rev D)" by the port's operation; all reversible " (Rev all)";
/// averaged " (Avg all)"; non reversible none.
std::string PortListLine(const TCalculation& calculation, int port);

} // namespace laytime
