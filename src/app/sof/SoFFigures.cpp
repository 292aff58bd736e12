/*
 * Computes the figures shown above the statement-of-facts grid. CalculateSoFFigures validates and
 * runs the voyage calculation, then reads the port's demurrage start and calculation end.
 * ShownTimes picks whose allowed and used times to show according to the voyage's port mode.
 * DaysAndClockText formats a minute count as days and clock time.
 */
#include "app/sof/SoFFigures.h"

#include "calc/CalculateVoyage.h"
#include "core/TimeText.h"
#include "model/TCalculation.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace laytime {

namespace {

struct TGroupTimes {
  TDuration Allowed;
  TDuration Used;
};

// In every group, the time used includes the time waited.
TGroupTimes PortTimes(const TPortRec& port) {
  return {port.TimeAllowed, port.TimeUsed + port.TimeWaited};
}

TGroupTimes AllPortsTimes(const TVoyageRec& v) {
  return {v.TimeAllowedAllPorts, v.TimeUsedAllPorts + v.TimeWaitedAllPorts};
}

TGroupTimes LoadingTimes(const TVoyageRec& v) {
  return {v.TimeAllowedLoading, v.TimeUsedLoading + v.TimeWaitedLoading};
}

TGroupTimes DischargingTimes(const TVoyageRec& v) {
  return {v.TimeAllowedDischarging, v.TimeUsedDischarging + v.TimeWaitedDischarging};
}

// Under pooled modes a port of the pooled kind shows its group's totals, and any other port shows
// its own. Under LoadDischReversible, a port that is not loading is counted with discharging.
TGroupTimes ShownTimes(const TVoyageRec& voyage, const TPortRec& port) {
  switch (voyage.PortMode) {
  case TPortMode::Undef_PortMode:
  case TPortMode::NonReversible:
  case TPortMode::AllAverage:
    return PortTimes(port);
  case TPortMode::AllReversible:
    return AllPortsTimes(voyage);
  case TPortMode::LoadingReversible:
    return port.OpLoading ? LoadingTimes(voyage) : PortTimes(port);
  case TPortMode::DischargingReversible:
    return port.OpDischarging ? DischargingTimes(voyage) : PortTimes(port);
  case TPortMode::LoadDischReversible:
    return port.OpLoading ? LoadingTimes(voyage) : DischargingTimes(voyage);
  }
  // Reached only for a PortMode value outside the listed cases.
  return PortTimes(port);
}

} // namespace

TSoFFigures CalculateSoFFigures(TCalculation& calculation, int port) {
  TSoFFigures figures;
  // An out-of-range port returns default figures with Calculated false.
  if (port < 0 || port >= calculation.Ports.Count())
    return figures;
  // Pro-rata checks are skipped here; any other invalid finding stops the calculation with
  // Calculated false.
  figures.Finding = CanCalculate(calculation, TProRataCheck::Skip);
  if (!figures.Finding.Valid())
    return figures;
  try {
    // An exception becomes a finding placed on the voyage instead of escaping to the page.
    figures.Calculated = CalculateVoyage(calculation).ResultProduced;
  } catch (const std::exception& error) {
    figures.Finding.Place = TFindingPlace::Voyage;
    figures.Finding.Message = error.what();
    return figures;
  }
  if (!figures.Calculated)
    return figures;
  const TPortRec& rec = calculation.Ports.GetItem(port).PortData;
  // A port with no demurrage date did not go on demurrage.
  figures.OnDemurrage = rec.DemurrageDate != EmptyDay;
  figures.DemurrageFrom = {rec.DemurrageDate, rec.DemurrageTime};
  figures.CalcEnd = {rec.CalcEndDate, rec.CalcEndTime};
  figures.TimesShown = calculation.Voyage.ResultValid;
  const TGroupTimes times = ShownTimes(calculation.Voyage, rec);
  figures.TimeAllowed = times.Allowed;
  figures.TimeUsed = times.Used;
  return figures;
}

std::string DaysAndClockText(TDuration minutes) {
  const TDuration magnitude = std::abs(minutes);
  // The absolute value is taken first, so the remainder is never negative. For -3210 minutes: 3210
  // / 1440 = 2 days and 3210 % 1440 = 330 minutes, which gives "2 d 05:30".
  return std::to_string(magnitude / 1440) + " d " + ZQTimeToStr(magnitude % 1440);
}

} // namespace laytime
