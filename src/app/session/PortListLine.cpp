/*
 * Builds the text that names a port in a port list: the port's own name followed by a tag chosen
 * from the voyage's port mode and the port's loading and discharging flags, or a 1-based "Port n"
 * when the port has no name.
 */
#include "app/session/PortListLine.h"

#include "model/TCalculation.h"

namespace laytime {

namespace {

std::string ModeTag(TPortMode mode, bool loading, bool discharging) {
  switch (mode) {
  case TPortMode::Undef_PortMode:
    return " (UNDEF)";
  case TPortMode::NonReversible:
    return "";
  case TPortMode::LoadingReversible:
    return loading ? " (Rev L)" : "";
  case TPortMode::DischargingReversible:
    return discharging ? " (Rev D)" : "";
  case TPortMode::LoadDischReversible:
    // A port flagged as both loading and discharging gets " (Rev L)", because loading is tested
    // first.
    return loading ? " (Rev L)" : discharging ? " (Rev D)" : "";
  case TPortMode::AllReversible:
    return " (Rev all)";
  case TPortMode::AllAverage:
    return " (Avg all)";
  }
  // Reached only by a mode value outside the listed cases.
  return " (UNDEF)";
}

} // namespace

std::string PortListLine(const TCalculation& calculation, int port) {
  const TPortRec& rec = calculation.Ports.GetItem(port).PortData;
  // An unnamed port gets no mode tag; port 0 reads "Port 1".
  if (rec.PortName.empty())
    return "Port " + std::to_string(port + 1);
  return rec.PortName + ModeTag(calculation.Voyage.PortMode, rec.OpLoading, rec.OpDischarging);
}

} // namespace laytime
