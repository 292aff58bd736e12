/*
 * Prefixes a finding's message with the place it was found, using one-based port and line numbers
 * and the trimmed port name when there is one.
 */
#include "app/session/FindingText.h"

#include "core/TextUtil.h"
#include "model/TCalculation.h"

namespace laytime {

std::string PortPlaceText(const TCalculation& calculation, int port) {
  std::string place = "Port " + std::to_string(port + 1);
  // An index outside the ports still gives "Port N" without a name: index 5 with three ports gives
  // "Port 6".
  if (port >= 0 && port < calculation.Ports.Count()) {
    const std::string_view name = Trim(calculation.Ports.GetItem(port).PortData.PortName);
    if (!name.empty())
      place += " (" + std::string(name) + ")";
  }
  return place;
}

std::string FindingText(const TCalcFinding& finding, const TCalculation& calculation) {
  switch (finding.Place) {
  case TFindingPlace::Port:
    return PortPlaceText(calculation, finding.Port) + ": " + finding.Message;
  case TFindingPlace::StatementOfFacts:
    return PortPlaceText(calculation, finding.Port) + ", line " + std::to_string(finding.Line + 1) +
           ": " + finding.Message;
  case TFindingPlace::ProRata:
    return "Pro-rata line " + std::to_string(finding.Line + 1) + ": " + finding.Message;
  case TFindingPlace::None:
  case TFindingPlace::Voyage:
    // Voyage and place-less findings leave the switch and return the bare message.
    break;
  }
  return finding.Message;
}

} // namespace laytime
