// The quiet validation and calculation that every result shares, in the window (live figures,
// regression runs, saving) and in the command-line tool: no dialog, no focus change, the first
// finding with its place, or the calculated result with its net amounts.
#pragma once

#include "calc/CalculateVoyage.h"
#include "calc/CanCalculate.h"
#include "report/ResultTexts.h"

#include <string>
#include <vector>

namespace laytime {

class TCalculation;

/// How far the calculation came.
enum class TCalculationStatus {
  /// The quiet validation found something; nothing was calculated.
  Invalid,
  /// The validation passed but the calculation produced no result.
  NotCalculated,
  /// The records hold a valid result.
  Calculated,
};

struct TCalculationOutcome {
  TCalculationStatus Status = TCalculationStatus::Invalid;
  /// The first finding of the validation (text, port, line and field), or for a calculation
  /// without result a voyage finding with the engine's own text or "Invalid timesheet
  /// calculation."; Valid() exactly when the status is Calculated.
  TCalcFinding Finding;
  /// The notices of the calculation (weekend entry, shifting while on demurrage).
  TVoyageCalcResult Result;
  /// The net demurrage and the despatch of the voyage as paid; zero unless calculated.
  TNetAmounts Net;
  /// The ports whose time is longer than the configured maximum. The quiet validation accepts
  /// them so that the calculation goes on, but such a time usually is a mistyped date and
  /// deserves a warning (LongPortTimeWarning). Filled once the validation passed.
  std::vector<int> LongPortTimes;

  bool Calculated() const { return Status == TCalculationStatus::Calculated; }
};

/// Validates the calculation quietly (CanCalculate) and, when nothing was found, calculates it
/// (CalculateVoyage). An error the engine throws for the validated input (a tiered price
/// without tiers, say) becomes a finding of the voyage; it never leaves this function.
TCalculationOutcome CalculateQuietly(TCalculation& calculation, TProRataCheck proRata);

/// "Port 2 (Qingdao): {the long port time text}"; a port without a name is "Port 2".
std::string LongPortTimeWarning(const TCalculation& calculation, int port);

} // namespace laytime
