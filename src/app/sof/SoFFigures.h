// The figures the statement-of-facts page shows above its grid while the user types: the
// port's laytime window, when it went on demurrage, and the time allowed, used and left.
#pragma once

#include "calc/CanCalculate.h"
#include "core/DayTime.h"
#include "core/ZQTypes.h"

namespace laytime {

class TCalculation;

struct TSoFFigures {
  /// What the quiet validation found; the figures below are unset unless it is valid.
  TCalcFinding Finding;
  /// The calculation ran and produced results.
  bool Calculated = false;
  /// Where the port's counting ended, shown in the "until" labels when it did not go on
  /// demurrage.
  TDayTime CalcEnd{EmptyDay, EmptyTime};
  bool OnDemurrage = false;
  TDayTime DemurrageFrom{EmptyDay, EmptyTime};
  /// The voyage's ResultValid: the time figures below are meaningful.
  bool TimesShown = false;
  TDuration TimeAllowed = 0;
  /// Time used plus time waited.
  TDuration TimeUsed = 0;

  TDuration Remainder() const { return TimeAllowed - TimeUsed; }
};

/// Validates the calculation quietly (without the pro-rata lines) and calculates it; then the
/// figures of port `port` under the calculation mode: the port's own for non-reversible and
/// averaged, the voyage's for all reversible, and the totals of the port's group where its
/// group is pooled. A calculation that throws gives a finding of the voyage with its text.
TSoFFigures CalculateSoFFigures(TCalculation& calculation, int port);

/// Whole days, " d " and the remaining hh:mm ("2 d 05:30"); a negative duration is shown by
/// its absolute value.
std::string DaysAndClockText(TDuration minutes);

} // namespace laytime
