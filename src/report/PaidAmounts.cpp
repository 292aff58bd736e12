/*
 * Rounds money as it is paid and works out the amounts of the result sets. PaidAmount is the
 * single point of rounding. PaidDifference and PaidSum round both operands and then the result, so
 * chains of them stay on whole cents. PaidSetAmounts either takes the voyage's stored amounts for
 * a set or adds up ports. SumsPortsAlone decides which, and CountedAloneInto picks the ports.
 */
#include "report/PaidAmounts.h"

#include "core/ZQTypes.h"
#include "model/Currency.h"
#include "model/TCalculation.h"

#include <cmath>

namespace laytime {
namespace {

// Beyond this a double no longer holds every cent.
constexpr double LargestInCents = 1.0e13;

// Whether the calculation fills `set` with the sums of ports counted alone, and which ports.
bool SumsPortsAlone(TPortMode mode, TResultSet set) {
  // In a partly reversible mode the summed set is the other group's set. The remaining modes have
  // no summed set.
  switch (mode) {
  case TPortMode::NonReversible:
    return set == TResultSet::AllPorts;
  case TPortMode::LoadingReversible:
    return set == TResultSet::Discharging;
  case TPortMode::DischargingReversible:
    return set == TResultSet::Loading;
  case TPortMode::Undef_PortMode:
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
  case TPortMode::AllAverage:
    break;
  }
  return false;
}

bool CountedAloneInto(TPortMode mode, const TPortRec& port) {
  switch (mode) {
  case TPortMode::NonReversible:
    return true;
  case TPortMode::LoadingReversible:
    // A port marked both loading and discharging belongs to the reversible group here and is not
    // counted alone.
    return !port.OpLoading;
  case TPortMode::DischargingReversible:
    return !port.OpDischarging;
  case TPortMode::Undef_PortMode:
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
  case TPortMode::AllAverage:
    break;
  }
  return false;
}

TSetAmounts StoredSetAmounts(const TVoyageRec& v, TResultSet set) {
  switch (set) {
  case TResultSet::AllPorts:
    return {v.DemurrageAllPorts, v.DespatchAllPorts, v.CommissionAllPorts};
  case TResultSet::Loading:
    return {v.DemurrageLoading, v.DespatchLoading, v.CommissionLoading};
  case TResultSet::Discharging:
    return {v.DemurrageDischarging, v.DespatchDischarging, v.CommissionDischarging};
  }
  // Reached only for a value outside the enum; it yields zeros.
  return {};
}

} // namespace

double PaidAmount(double amount) {
  if (amount == EmptyReal) {
    return 0.0;
  }
  // Written as a negated `<` so that NaN, for which every comparison is false, is returned too,
  // along with infinities and magnitudes of 1e13 or more.
  if (!(std::fabs(amount) < LargestInCents)) {
    return amount;
  }
  return Currency::RoundedToCents(amount).ToDouble();
}

double PaidDifference(double amount, double less) {
  // Example: 8333.333 less 104.1667 is 8333.33 − 104.17. The outer rounding removes the floating
  // error of the subtraction, giving exactly 8229.16.
  return PaidAmount(PaidAmount(amount) - PaidAmount(less));
}

double PaidSum(double amount, double plus) {
  return PaidAmount(PaidAmount(amount) + PaidAmount(plus));
}

TSetAmounts PaidSetAmounts(const TCalculation& calculation, TResultSet set) {
  const TPortMode mode = calculation.Voyage.PortMode;
  if (!SumsPortsAlone(mode, set)) {
    const TSetAmounts stored = StoredSetAmounts(calculation.Voyage, set);
    // The stored amounts are only rounded; a reversible group or the averaged voyage keeps its own
    // figure.
    return {PaidAmount(stored.Demurrage), PaidAmount(stored.Despatch),
            PaidAmount(stored.Commission)};
  }
  // The sum starts at zero, so a set with no port counted alone gives zeros. Each port amount is
  // rounded before it is added, so the total matches the port figures printed above it; an
  // EmptyReal port amount counts 0.
  TSetAmounts sum;
  for (int i = 0; i < calculation.Ports.Count(); ++i) {
    const TPortRec& port = calculation.Ports.GetItem(i).PortData;
    if (!CountedAloneInto(mode, port)) {
      continue;
    }
    sum.Demurrage = PaidSum(sum.Demurrage, port.Demurrage);
    sum.Despatch = PaidSum(sum.Despatch, port.Despatch);
    sum.Commission = PaidSum(sum.Commission, port.Commission);
  }
  return sum;
}

} // namespace laytime
