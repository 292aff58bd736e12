/*
 * Formats a validation finding with the place it was found at. PortPlace turns a 0-based port
 * index into "Port N", adding the trimmed port name when the index is in range and the name is not
 * blank. FindingText adds a 1-based line for statement-of-facts and pro-rata findings, and returns
 * the bare message for voyage findings and findings without a place.
 */
#include "cli/FindingText.h"

#include "core/TextUtil.h"
#include "model/TCalculation.h"

namespace laytime::cli {

namespace {

std::string PortPlace(int port, const TCalculation& calculation) {
  std::string place = "Port " + std::to_string(port + 1);
  // An index outside the ports still gives a label without a name: index 5 of three ports gives
  // "Port 6".
  if (port >= 0 && port < calculation.Ports.Count()) {
    const std::string_view name = Trim(calculation.Ports.GetItem(port).PortData.PortName);
    if (!name.empty())
      place += " (" + std::string(name) + ")";
  }
  return place;
}

} // namespace

std::string FindingText(const TCalcFinding& finding, const TCalculation& calculation) {
  switch (finding.Place) {
  case TFindingPlace::Port:
    return PortPlace(finding.Port, calculation) + ": " + finding.Message;
  case TFindingPlace::StatementOfFacts:
    return PortPlace(finding.Port, calculation) + ", line " + std::to_string(finding.Line + 1) +
           ": " + finding.Message;
  case TFindingPlace::ProRata:
    return "Pro-rata line " + std::to_string(finding.Line + 1) + ": " + finding.Message;
  case TFindingPlace::None:
  case TFindingPlace::Voyage:
    break;
  }
  return finding.Message;
}

} // namespace laytime::cli
