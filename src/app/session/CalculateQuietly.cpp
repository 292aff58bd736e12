/*
 * Runs the quiet validation and, once it passes, the voyage calculation. An engine ELaytimeError
 * or a run without result becomes a voyage finding, so callers read one outcome object instead of
 * catching engine errors. Long port times are collected after the validation but do not stop the
 * calculation.
 */
#include "app/session/CalculateQuietly.h"

#include "app/session/FindingText.h"
#include "core/Errors.h"
#include "model/TCalculation.h"
#include "model/TPortError.h"

namespace laytime {

namespace {

std::vector<int> PortsWithLongTimes(const TCalculation& calculation) {
  std::vector<int> ports;
  for (int p = 0; p < calculation.Ports.Count(); ++p)
    if (calculation.Ports.IsPortTimeTooLong(p))
      ports.push_back(p);
  return ports;
}

TCalcFinding VoyageFindingOf(std::string message) {
  TCalcFinding finding;
  finding.Place = TFindingPlace::Voyage;
  finding.Message = std::move(message);
  return finding;
}

} // namespace

TCalculationOutcome CalculateQuietly(TCalculation& calculation, TProRataCheck proRata) {
  TCalculationOutcome outcome;
  outcome.Finding = CanCalculate(calculation, proRata);
  // On a finding the status stays Invalid and nothing else is filled.
  if (!outcome.Finding.Valid())
    return outcome;
  outcome.LongPortTimes = PortsWithLongTimes(calculation);
  // Set before the call so that a throw or a missing result leaves NotCalculated.
  outcome.Status = TCalculationStatus::NotCalculated;
  try {
    outcome.Result = CalculateVoyage(calculation);
  } catch (const ELaytimeError& error) {
    outcome.Finding = VoyageFindingOf(error.what());
    return outcome;
  }
  if (!outcome.Result.ResultProduced) {
    outcome.Finding = VoyageFindingOf("Invalid timesheet calculation.");
    return outcome;
  }
  outcome.Status = TCalculationStatus::Calculated;
  outcome.Net = GetNetAmounts(calculation);
  return outcome;
}

std::string LongPortTimeWarning(const TCalculation& calculation, int port) {
  return PortPlaceText(calculation, port) + ": " +
         std::string(PortErrorMessage(TPortError::prPortTimeTooLong));
}

} // namespace laytime
