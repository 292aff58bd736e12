/*
 * Runs the checks that must pass before a calculation is calculated, and turns the first failure
 * into one TCalcFinding that says where to take the user. VoyageCheck chooses, by port mode, which
 * rate groups to test. It packs each group's voyage fields and that group's own error codes into a
 * TGroupCheck, so one set of tests (CheckGroupRates, CheckGroupTerms, CheckPortGroup) serves the
 * all-ports, loading and discharging groups. The *Finding functions wrap a check's code with its
 * message, place, port, line and field, using one switch per place. CanCalculate runs them in a
 * fixed order (voyage, pro rata on time against the mode, ports, statements of facts, pro rata),
 * returns the first finding, and sets the voyage's AllDataValid only when every step passes.
 */
#include "calc/CanCalculate.h"

#include "core/DailyRates.h"
#include "model/TCalculation.h"

#include <cmath>

namespace laytime {

// One literal per enumerator; the texts are string literals with static storage, so the returned
// view never dangles, and VoyageCodeFinding copies it into the finding's own string.
std::string_view VoyageErrorMessage(TVoyageError code) {
  switch (code) {
  case TVoyageError::veOK:
    return "OK";
  case TVoyageError::vePortModeUndefined:
    return "Port calculation mode undefined.";
  case TVoyageError::veDemurrageRateAllPortsMissing:
    return "Demurrage rate (for all ports) missing or invalid";
  case TVoyageError::veDespatchRateAllPortsMissing:
    return "Despatch rate (for all ports) missing or invalid";
  case TVoyageError::veDemurrageRateAllPortsTooSmall:
    return "Demurrage rate (for all ports) too small, please enter a valid rate per day";
  case TVoyageError::veDespatchRateAllPortsTooSmall:
    return "Despatch rate (for all ports) too small, please enter a valid rate per day";
  case TVoyageError::veDemurrageRateLoadingMissing:
    return "Demurrage rate for loading ports missing or invalid";
  case TVoyageError::veDespatchRateLoadingMissing:
    return "Despatch rate for loading ports missing or invalid";
  case TVoyageError::veDemurrageRateLoadingTooSmall:
    return "Demurrage rate for loading ports too small, please enter a valid rate per day";
  case TVoyageError::veDespatchRateLoadingTooSmall:
    return "Despatch rate for loading ports too small, please enter a valid rate per day";
  case TVoyageError::veDemurrageRateDischargingMissing:
    return "Demurrage rate for discharging ports missing or invalid";
  case TVoyageError::veDespatchRateDischargingMissing:
    return "Despatch rate for discharging ports missing or invalid";
  case TVoyageError::veDemurrageRateDischargingTooSmall:
    return "Demurrage rate for discharging ports too small, please enter a valid rate per day";
  case TVoyageError::veDespatchRateDischargingTooSmall:
    return "Despatch rate for discharging ports too small, please enter a valid rate per day";
  case TVoyageError::veAllPurposeUnitAllPorts:
    return "All purpose time used: Load/Disch. unit invalid, please enter total days or hours "
           "for Time allowance";
  case TVoyageError::veAllPurposeUnitLoading:
    return "All purpose time used: Load unit invalid for load port(s), please enter total days "
           "or hours for Time allowance";
  case TVoyageError::veAllPurposeUnitDischarging:
    return "All purpose time used: Discharge unit invalid for discharge port(s), please enter "
           "total days or for hours Time allowance";
  case TVoyageError::veLoadRateAllPorts:
    return "Load/Discharge rate invalid";
  case TVoyageError::veLoadRateLoading:
    return "Load rate invalid for load port(s)";
  case TVoyageError::veLoadRateDischarging:
    return "Discharge rate invalid for discharge port(s)";
  case TVoyageError::veDespatchDisabled:
    return "A despatch rate is specified but will be ignored because despatch calculation is "
           "disabled. Check configuration.";
  case TVoyageError::veProRataOnTimeNeedsNonReversible:
    return "Port calculation mode should be set to Non reversible when using Pro rata on time";
  // Code 22 has an empty text, so a finding with it would show an empty message.
  case TVoyageError::veUnused22:
    return "";
  case TVoyageError::veHintProRataCalcMethod:
    return "This ZQL file was made in combination with a different Pro Rata Calculation method";
  case TVoyageError::veHintProRataRoundingMethod:
    return "This ZQL file was made in combination with a different Pro Rata Rounding method";
  case TVoyageError::veHintDemurrageRateUnit:
    return "This ZQL file was made in combination with a different Demurrage Rate unit";
  case TVoyageError::veCommissionAllPortsInvalid:
    return "Commission percentage (for all ports) invalid";
  case TVoyageError::veCommissionLoadingInvalid:
    return "Commission percentage for loading ports invalid";
  case TVoyageError::veCommissionDischargingInvalid:
    return "Commission percentage for discharging ports invalid";
  case TVoyageError::veAddAllowanceAllPortsInvalid:
    return "Additional time allowance (for all ports) invalid";
  case TVoyageError::veAddAllowanceLoadingInvalid:
    return "Additional time allowance for loading ports invalid";
  case TVoyageError::veAddAllowanceDischargingInvalid:
    return "Additional time allowance for discharging ports invalid";
  }
  // Reached only by a value outside the enumeration, for example a byte cast to TVoyageError,
  // which gets an empty text.
  return "";
}

namespace {

/// The rates, units and codes of one group of ports.
struct TGroupCheck {
  // The first eight fields are the group's data and the last eight are the codes its failures
  // report. LoadingGroup, DischargingGroup and AllPortsGroup fill them by aggregate initialization
  // in this order, so any reordering here must be repeated in all three.
  double DemurrageRate;
  double DespatchRate;
  bool AllPurpose;
  TLoadUnits LoadUnits;
  double LoadRate;
  double CommissionPct;
  TDayNumber AddDays;
  int AddTime;
  // Carrying the codes with the data lets each test return the failing group's own code without
  // knowing which group it is testing.
  TVoyageError DemurrageMissing;
  TVoyageError DespatchMissing;
  TVoyageError DemurrageTooSmall;
  TVoyageError DespatchTooSmall;
  TVoyageError AllPurposeUnit;
  TVoyageError LoadRateInvalid;
  TVoyageError CommissionInvalid;
  TVoyageError AddAllowanceInvalid;
};

/// An all-purpose allowance is a total time, so only days or hours make sense as its unit.
bool IsTotalTimeUnit(TLoadUnits units) {
  return units == TLoadUnits::load_days || units == TLoadUnits::load_hours;
}

/// Negative (not entered, for the marker) or a number that is none: no rate at all.
bool IsMissingRate(double rate) {
  // A NaN compares false with 0, so only the isfinite test catches it; infinity is caught the same
  // way.
  return rate < 0 || !std::isfinite(rate);
}

// An empty day count passes and so does 0 or more; only an entered negative count fails. For
// example, -1 is invalid while EmptyDay and 0 are valid.
bool IsInvalidAddDays(TDayNumber days) {
  return days != EmptyDay && days < 0;
}

// An empty time passes; any other value must pass IsMinuteOfDay.
bool IsInvalidAddTime(int minutes) {
  return minutes != EmptyTime && !IsMinuteOfDay(minutes);
}

/// The rate tests every pooled group shares: missing, given while despatch is off, too small,
/// and an all-purpose unit that is not a total time.
TVoyageError CheckGroupRates(const TGroupCheck& group, bool despatchDisabled, double perUnitLimit) {
  // The order of the tests decides which code is reported when several fail. For example, a
  // missing demurrage rate hides a missing despatch rate in the same group.
  if (IsMissingRate(group.DemurrageRate))
    return group.DemurrageMissing;
  // With despatch on, a despatch rate must be present. With it off, a positive despatch rate gives
  // the warning veDespatchDisabled instead, and a rate of 0 or a missing one passes.
  if (!despatchDisabled && IsMissingRate(group.DespatchRate))
    return group.DespatchMissing;
  if (despatchDisabled && group.DespatchRate > 0)
    return TVoyageError::veDespatchDisabled;
  // The size tests run only after both rates are known to be present; the despatch rate is not
  // size-tested while despatch is disabled.
  if (!IsPlainDailyRate(group.DemurrageRate, perUnitLimit))
    return group.DemurrageTooSmall;
  if (!despatchDisabled && !IsPlainDailyRate(group.DespatchRate, perUnitLimit))
    return group.DespatchTooSmall;
  // The unit test comes last, so a rate fault always wins over a unit fault.
  if (group.AllPurpose && !IsTotalTimeUnit(group.LoadUnits))
    return group.AllPurposeUnit;
  return TVoyageError::veOK;
}

/// The tests that came after the older ones: the commission on the group's demurrage and the
/// additional allowance of an all-purpose allowance (`allPurposeAllowance`).
TVoyageError CheckGroupTerms(const TGroupCheck& group, bool allPurposeAllowance) {
  // The commission is tested in every case; the additional allowance is tested only when the
  // caller says the allowance is all-purpose.
  if (!IsValidCommissionPct(group.CommissionPct))
    return group.CommissionInvalid;
  // A negative day count or an out-of-range time fails the pair; both empty pass.
  if (allPurposeAllowance && (IsInvalidAddDays(group.AddDays) || IsInvalidAddTime(group.AddTime)))
    return group.AddAllowanceInvalid;
  return TVoyageError::veOK;
}

/// The check of the loading or the discharging group: the rate tests, then a load rate of at
/// most 0, where an empty load rate is accepted in the modes that pool the group, then the
/// later tests.
TVoyageError CheckPortGroup(const TGroupCheck& group, TPortMode mode, TPortMode ownReversibleMode,
                            bool despatchDisabled, double perUnitLimit) {
  // The rate tests decide first; the load rate and the later terms are tested only when the rates
  // pass.
  const TVoyageError rates = CheckGroupRates(group, despatchDisabled, perUnitLimit);
  if (rates != TVoyageError::veOK)
    return rates;
  // An empty load rate is accepted only when the mode pools this group: its own reversible mode,
  // load/discharge reversible, or all reversible. For example, the loading group under
  // LoadingReversible passes with EmptyReal, while 0 or -5 fails in every mode and 12.5 passes.
  const bool emptyAccepted = group.LoadRate == EmptyReal &&
                             (mode == ownReversibleMode || mode == TPortMode::LoadDischReversible ||
                              mode == TPortMode::AllReversible);
  // A NaN load rate is not <= 0, so the isfinite half is what rejects it.
  if ((group.LoadRate <= 0 && !emptyAccepted) || !std::isfinite(group.LoadRate))
    return group.LoadRateInvalid;
  // The group's own AllPurpose flag decides whether its additional allowance is tested.
  return CheckGroupTerms(group, group.AllPurpose);
}

// Maps the loading fields of the voyage and the loading codes into TGroupCheck's field order; the
// discharging and all-ports builders below follow the same pattern.
TGroupCheck LoadingGroup(const TVoyageRec& v) {
  return {v.DemurrageRateLoading,
          v.DespatchRateLoading,
          v.AllPurposeLoading,
          v.LoadUnitsLoading,
          v.LoadRateLoading,
          v.CommissionPctLoading,
          v.AddAllowanceDaysLoading,
          v.AddAllowanceTimeLoading,
          TVoyageError::veDemurrageRateLoadingMissing,
          TVoyageError::veDespatchRateLoadingMissing,
          TVoyageError::veDemurrageRateLoadingTooSmall,
          TVoyageError::veDespatchRateLoadingTooSmall,
          TVoyageError::veAllPurposeUnitLoading,
          TVoyageError::veLoadRateLoading,
          TVoyageError::veCommissionLoadingInvalid,
          TVoyageError::veAddAllowanceLoadingInvalid};
}

TGroupCheck DischargingGroup(const TVoyageRec& v) {
  return {v.DemurrageRateDischarging,
          v.DespatchRateDischarging,
          v.AllPurposeDischarging,
          v.LoadUnitsDischarging,
          v.LoadRateDischarging,
          v.CommissionPctDischarging,
          v.AddAllowanceDaysDischarging,
          v.AddAllowanceTimeDischarging,
          TVoyageError::veDemurrageRateDischargingMissing,
          TVoyageError::veDespatchRateDischargingMissing,
          TVoyageError::veDemurrageRateDischargingTooSmall,
          TVoyageError::veDespatchRateDischargingTooSmall,
          TVoyageError::veAllPurposeUnitDischarging,
          TVoyageError::veLoadRateDischarging,
          TVoyageError::veCommissionDischargingInvalid,
          TVoyageError::veAddAllowanceDischargingInvalid};
}

TGroupCheck AllPortsGroup(const TVoyageRec& v) {
  return {v.DemurrageRateAllPorts,
          v.DespatchRateAllPorts,
          v.AllPurposeAllPorts,
          v.LoadUnitsAllPorts,
          v.LoadRateAllPorts,
          v.CommissionPctAllPorts,
          v.AddAllowanceDaysAllPorts,
          v.AddAllowanceTimeAllPorts,
          TVoyageError::veDemurrageRateAllPortsMissing,
          TVoyageError::veDespatchRateAllPortsMissing,
          TVoyageError::veDemurrageRateAllPortsTooSmall,
          TVoyageError::veDespatchRateAllPortsTooSmall,
          TVoyageError::veAllPurposeUnitAllPorts,
          TVoyageError::veLoadRateAllPorts,
          TVoyageError::veCommissionAllPortsInvalid,
          TVoyageError::veAddAllowanceAllPortsInvalid};
}

/// The additional allowance field of a group finding: the days when they are wrong.
TFindingField AddAllowanceField(TDayNumber days) {
  // When both the days and the time are wrong, the days field is chosen; a fault in the time alone
  // selects the time field.
  return IsInvalidAddDays(days) ? TFindingField::AddAllowanceDays : TFindingField::AddAllowanceTime;
}

/// Where the window takes the user for a voyage finding: the field, and the port made
/// current for a finding of the loading or the discharging group.
void PlaceVoyageFinding(const TCalculation& calculation, TVoyageError code, TCalcFinding& finding) {
  const TVoyageRec& v = calculation.Voyage;
  // These indexes are negative when the calculation has no port of that operation. A group finding
  // is produced only when VoyageCheck found such a port, so in that case the index names a real
  // port.
  const int firstLoading = calculation.Ports.GetFirstLoadPortIdx();
  const int firstDischarging = calculation.Ports.GetFirstDiscPortIdx();
  // Sets field and port together; each case returns this void call, so exactly one case applies.
  auto at = [&](TFindingField field, int port) {
    finding.Field = field;
    finding.Port = port;
  };
  // Each enumerator has its own case, and all-ports findings make no port current (-1). A value
  // outside the enumeration matches no case and leaves the finding's default field and port.
  switch (code) {
  case TVoyageError::vePortModeUndefined:
    return at(TFindingField::ReversibleButton, -1);
  case TVoyageError::veDemurrageRateAllPortsMissing:
    return at(TFindingField::DemurrageRate, -1);
  case TVoyageError::veDespatchRateAllPortsMissing:
    return at(TFindingField::DespatchRate, -1);
  case TVoyageError::veAllPurposeUnitAllPorts:
    return at(TFindingField::LoadUnits, -1);
  case TVoyageError::veLoadRateAllPorts:
    return at(TFindingField::LoadRate, -1);
  case TVoyageError::veCommissionAllPortsInvalid:
    return at(TFindingField::Commission, -1);
  case TVoyageError::veAddAllowanceAllPortsInvalid:
    return at(AddAllowanceField(v.AddAllowanceDaysAllPorts), -1);
  case TVoyageError::veDemurrageRateLoadingMissing:
    return at(TFindingField::DemurrageRate, firstLoading);
  case TVoyageError::veDespatchRateLoadingMissing:
    return at(TFindingField::DespatchRate, firstLoading);
  case TVoyageError::veAllPurposeUnitLoading:
    return at(TFindingField::LoadUnits, firstLoading);
  case TVoyageError::veLoadRateLoading:
    return at(TFindingField::LoadRate, firstLoading);
  case TVoyageError::veCommissionLoadingInvalid:
    return at(TFindingField::Commission, firstLoading);
  case TVoyageError::veAddAllowanceLoadingInvalid:
    return at(AddAllowanceField(v.AddAllowanceDaysLoading), firstLoading);
  case TVoyageError::veDemurrageRateDischargingMissing:
    return at(TFindingField::DemurrageRate, firstDischarging);
  case TVoyageError::veDespatchRateDischargingMissing:
    return at(TFindingField::DespatchRate, firstDischarging);
  case TVoyageError::veAllPurposeUnitDischarging:
    return at(TFindingField::LoadUnits, firstDischarging);
  case TVoyageError::veLoadRateDischarging:
    return at(TFindingField::LoadRate, firstDischarging);
  case TVoyageError::veCommissionDischargingInvalid:
    return at(TFindingField::Commission, firstDischarging);
  case TVoyageError::veAddAllowanceDischargingInvalid:
    return at(AddAllowanceField(v.AddAllowanceDaysDischarging), firstDischarging);
  // The rates too small and the despatch warning take the user to the page only.
  case TVoyageError::veDemurrageRateAllPortsTooSmall:
  case TVoyageError::veDespatchRateAllPortsTooSmall:
  case TVoyageError::veDemurrageRateLoadingTooSmall:
  case TVoyageError::veDespatchRateLoadingTooSmall:
  case TVoyageError::veDemurrageRateDischargingTooSmall:
  case TVoyageError::veDespatchRateDischargingTooSmall:
  case TVoyageError::veDespatchDisabled:
    return at(TFindingField::PortDetailsPage, -1);
  // No error and the file hints take the user to the charter party details page.
  case TVoyageError::veOK:
  case TVoyageError::veProRataOnTimeNeedsNonReversible:
  case TVoyageError::veUnused22:
  case TVoyageError::veHintProRataCalcMethod:
  case TVoyageError::veHintProRataRoundingMethod:
  case TVoyageError::veHintDemurrageRateUnit:
    return at(TFindingField::CPDetailsPage, -1);
  }
}

// Only the additional allowance finding reads the port record; every other code maps straight to a
// field.
TFindingField PortFindingField(TPortError code, const TPortRec& port) {
  switch (code) {
  case TPortError::prShexStartDayMissing:
    return TFindingField::ShexStartDay;
  case TPortError::prShexStartTimeMissing:
    return TFindingField::ShexStartTime;
  case TPortError::prShexEndDayMissing:
    return TFindingField::ShexEndDay;
  case TPortError::prShexEndTimeMissing:
    return TFindingField::ShexEndTime;
  case TPortError::prDischargeRateTooSmall:
  case TPortError::prPortLoadRateMissing:
    return TFindingField::LoadRate;
  case TPortError::prCargoQtyRequiredForDespatch:
  case TPortError::prCargoQtyRequiredForDemurrage:
  case TPortError::prCargoQuantityMissing:
    return TFindingField::CargoQuantity;
  case TPortError::prPortLoadUnitsMissing:
    return TFindingField::LoadUnits;
  case TPortError::prPortTimeTooLong:
  case TPortError::prCompletedDateMissing:
  case TPortError::prLaytimeEndsBeforeStart:
    return TFindingField::CompletionDate;
  case TPortError::prCountDateMissing:
    return TFindingField::StartDate;
  case TPortError::prCountTimeMissing:
    return TFindingField::StartTime;
  case TPortError::prCompletedTimeMissing:
    return TFindingField::CompletionTime;
  case TPortError::prOperationNotSpecified:
    return TFindingField::LoadingButton;
  case TPortError::prDemurrageMissing:
  case TPortError::prDemurrageTooSmall:
    return TFindingField::DemurrageRate;
  case TPortError::prDespatchMissing:
  case TPortError::prDespatchTooSmall:
    return TFindingField::DespatchRate;
  case TPortError::prUndefDespatchMode:
    return TFindingField::TimeSavedClause;
  case TPortError::prPreAdvDateInvalid:
    return TFindingField::PreAdviceDate;
  case TPortError::prPreAdvTimeInvalid:
    return TFindingField::PreAdviceTime;
  case TPortError::prPreAdvOffsTimeInvalid:
    return TFindingField::PreAdviceOffsetTime;
  case TPortError::prPreAdvOffsDaysInvalid:
    return TFindingField::PreAdviceOffsetDays;
  case TPortError::prCommissionPctInvalid:
    return TFindingField::Commission;
  case TPortError::prTieredRatesInvalid:
    return TFindingField::TiersButton;
  case TPortError::prAddAllowanceInvalid:
    // The days field is chosen when the port's additional day count is entered and negative;
    // otherwise the time field is chosen.
    return IsInvalidAddDays(port.PortAddAllowanceDays) ? TFindingField::AddAllowanceDays
                                                       : TFindingField::AddAllowanceTime;
  // Codes with no field of their own take the user to the port name.
  case TPortError::prOK:
  case TPortError::prEmptyRec:
  case TPortError::prShexDisabled:
  case TPortError::prDespatchDisabled:
  case TPortError::prUndefPortMode:
  case TPortError::prTankerMinTimeAllowanceInvalid:
    return TFindingField::PortName;
  }
  // Reached only by a value outside the enumeration.
  return TFindingField::PortName;
}

// All four time faults focus the until-time cell. The date faults, together with the OK and empty
// codes, focus the until-date cell.
TFindingField SoFFindingField(TSoFError code) {
  switch (code) {
  case TSoFError::sofrFromTimeMissing:
  case TSoFError::sofrUntilTimeMissing:
  case TSoFError::sofrFromTimeInvalid:
  case TSoFError::sofrUntilTimeInvalid:
    return TFindingField::SoFUntilTime;
  case TSoFError::sofrConditionMissing:
  case TSoFError::sofrConditionInvalid:
    return TFindingField::SoFCondition;
  case TSoFError::sofrPctMissing:
  case TSoFError::sofrPctInvalid:
    return TFindingField::SoFPercentage;
  case TSoFError::sofrOK:
  case TSoFError::sofrEmptyRec:
  case TSoFError::sofrFromDateMissing:
  case TSoFError::sofrUntilDateMissing:
  case TSoFError::sofrFromDateInvalid:
  case TSoFError::sofrUntilDateInvalid:
    return TFindingField::SoFUntilDate;
  }
  return TFindingField::SoFUntilDate;
}

// Quantity faults, including a sum that differs, focus the quantity cell; the others focus the
// name cell.
TFindingField ProRataFindingField(TProRataError code) {
  switch (code) {
  case TProRataError::ProRataQtyInvalid:
  case TProRataError::ProRataQtyMissing:
  case TProRataError::ProRataSumDifference:
    return TFindingField::ProRataQuantity;
  case TProRataError::ProRataOK:
  case TProRataError::ProRataEmptyRec:
  case TProRataError::ProRataNameMissing:
    return TFindingField::ProRataName;
  }
  return TFindingField::ProRataName;
}

} // namespace

TVoyageError VoyageCheck(const TCalculation& calculation) {
  const TVoyageRec& voyage = calculation.Voyage;
  // The voyage's own switch, passed into every group check.
  const bool despatchDisabled = voyage.DespatchDisabled;
  // The limit that IsPlainDailyRate is given when deciding whether a rate is too small.
  const double limit = calculation.TemplateSettings.PerUnitRateLimit;
  // A negative first index means there is no port of that operation, and a group without ports is
  // not checked at all.
  const bool hasLoadingPort = calculation.Ports.GetFirstLoadPortIdx() >= 0;
  const bool hasDischargingPort = calculation.Ports.GetFirstDiscPortIdx() >= 0;
  const TPortMode mode = voyage.PortMode;

  switch (mode) {
  case TPortMode::NonReversible:
    // There is no voyage-level test in this mode; CanCalculate goes on to the ports' own checks.
    return TVoyageError::veOK;
  case TPortMode::AllReversible:
  // Both all-ports modes run the shared rate tests on the all-ports group.
  case TPortMode::AllAverage: {
    const TGroupCheck all = AllPortsGroup(voyage);
    const TVoyageError rates = CheckGroupRates(all, despatchDisabled, limit);
    if (rates != TVoyageError::veOK)
      return rates;
    // Only AllReversible tests the load rate here. Unlike CheckPortGroup, it accepts 0 and rejects
    // only non-finite values and negatives other than EmptyReal: 0 passes, -3 fails, NaN fails.
    // AllAverage has no load-rate test.
    if (mode == TPortMode::AllReversible &&
        ((all.LoadRate < 0 && all.LoadRate != EmptyReal) || !std::isfinite(all.LoadRate)))
      return TVoyageError::veLoadRateAllPorts;
    // Only the all-reversible mode pools an all-purpose allowance.
    return CheckGroupTerms(all, mode == TPortMode::AllReversible && all.AllPurpose);
  }
  // A loading-reversible voyage without a loading port has nothing to check.
  case TPortMode::LoadingReversible:
    if (!hasLoadingPort)
      return TVoyageError::veOK;
    // Here the mode equals the group's own reversible mode, so an empty load rate is accepted.
    return CheckPortGroup(LoadingGroup(voyage), mode, TPortMode::LoadingReversible,
                          despatchDisabled, limit);
  case TPortMode::DischargingReversible:
    if (!hasDischargingPort)
      return TVoyageError::veOK;
    return CheckPortGroup(DischargingGroup(voyage), mode, TPortMode::DischargingReversible,
                          despatchDisabled, limit);
  case TPortMode::LoadDischReversible: {
    // Both groups are checked; a finding of the loading group replaces one of the
    // discharging group.
    TVoyageError result = TVoyageError::veOK;
    // Discharging is checked first so that a loading finding, checked second, overwrites it. For
    // example, a missing loading demurrage rate (6) and a missing discharging one (10) together
    // give 6.
    if (hasDischargingPort)
      result = CheckPortGroup(DischargingGroup(voyage), mode, TPortMode::DischargingReversible,
                              despatchDisabled, limit);
    if (hasLoadingPort) {
      const TVoyageError loading = CheckPortGroup(
          LoadingGroup(voyage), mode, TPortMode::LoadingReversible, despatchDisabled, limit);
      // A loading group that passes leaves the discharging result in place.
      if (loading != TVoyageError::veOK)
        result = loading;
    }
    return result;
  }
  case TPortMode::Undef_PortMode:
    return TVoyageError::vePortModeUndefined;
  }
  // A mode value outside the enumeration is treated as undefined.
  return TVoyageError::vePortModeUndefined;
}

namespace {

// For veOK, the default finding is returned; its Place of None makes Valid() true. Any other code
// fills the place, the code, the message and the field and port chosen by PlaceVoyageFinding.
TCalcFinding VoyageCodeFinding(const TCalculation& calculation, TVoyageError code) {
  TCalcFinding finding;
  if (code == TVoyageError::veOK)
    return finding;
  finding.Place = TFindingPlace::Voyage;
  // TVoyageError's underlying type is std::uint8_t, so the stored byte is the enumerator's value
  // exactly.
  finding.Code = static_cast<std::uint8_t>(code);
  finding.Message = VoyageErrorMessage(code);
  // Only the despatch-disabled code is a warning; CanCalculate still stops at it, because any set
  // place makes the finding invalid.
  finding.Warning = code == TVoyageError::veDespatchDisabled;
  PlaceVoyageFinding(calculation, code, finding);
  return finding;
}

} // namespace

TCalcFinding VoyageFinding(const TCalculation& calculation) {
  return VoyageCodeFinding(calculation, VoyageCheck(calculation));
}

// AllRecsValid reports the first failing port and its code through errPort and code; if nothing
// fails, the default valid finding is returned. The long-port-time choice is passed straight
// through.
TCalcFinding PortFinding(const TCalculation& calculation, TLongPortTime longPortTime) {
  TCalcFinding finding;
  int errPort = -1;
  TPortError code = TPortError::prOK;
  if (calculation.Ports.AllRecsValid(errPort, code, longPortTime))
    return finding;
  finding.Place = TFindingPlace::Port;
  finding.Code = static_cast<std::uint8_t>(code);
  finding.Message = PortErrorMessage(code);
  finding.Port = errPort;
  // The failing port's record is read only to choose between the two additional allowance fields.
  finding.Field = PortFindingField(code, calculation.Ports.GetItem(errPort).PortData);
  finding.Warning = IsPortErrorWarning(code);
  return finding;
}

TCalcFinding SoFFinding(const TCalculation& calculation) {
  TCalcFinding finding;
  for (int p = 0; p < calculation.Ports.Count(); ++p) {
    int errLine = -1;
    TSoFError code = TSoFError::sofrOK;
    // The flag of customary quick despatch has no effect outside the non-reversible mode, so
    // there the port's lines take the conditions of ordinary laytime.
    const TConditionSet conditions = ConditionSetFor(calculation.Ports.CalculateCQD(p));
    // The first port whose lines fail ends the search; a port whose lines pass moves on to the
    // next.
    if (calculation.Ports.GetItem(p).SoFCollection.AllRecsValid(errLine, code, conditions))
      continue;
    finding.Place = TFindingPlace::StatementOfFacts;
    finding.Code = static_cast<std::uint8_t>(code);
    finding.Message = "Invalid SoF entry: " + std::string(SoFErrorMessage(code));
    finding.Port = p;
    finding.Line = errLine;
    finding.Field = SoFFindingField(code);
    return finding;
  }
  // No port failed, or there are no ports: the default valid finding is returned.
  return finding;
}

TCalcFinding ProRataFinding(const TCalculation& calculation) {
  TCalcFinding finding;
  int errLine = -1;
  TProRataError code = TProRataError::ProRataOK;
  // AllRecsValid reports the first failing line and its code through errLine and code.
  if (calculation.ProRata.AllRecsValid(errLine, code))
    return finding;
  finding.Place = TFindingPlace::ProRata;
  finding.Code = static_cast<std::uint8_t>(code);
  finding.Message = "Invalid ProRata entry: " + std::string(ProRataErrorMessage(code));
  finding.Line = errLine;
  finding.Field = ProRataFindingField(code);
  finding.Warning = IsProRataErrorWarning(code);
  // A quantity of the partner at one port: that port's quantities hold it.
  if (calculation.Voyage.ProRataPerPort && code == TProRataError::ProRataQtyInvalid)
    finding.Port = calculation.ProRata.GetItem(errLine).FirstPortWithInvalidQuantity();
  return finding;
}

TCalcFinding CanCalculate(TCalculation& calculation, TProRataCheck proRata) {
  // Cleared first so that every early return leaves the calculation marked invalid; only the end
  // of this method sets it again.
  calculation.Voyage.AllDataValid = false;

  TCalcFinding finding = VoyageFinding(calculation);
  // Valid() is false once any place is set, so the despatch warning stops the validation here as
  // well.
  if (!finding.Valid())
    return finding;
  // Pro rata on time for tankers, a program setting, requires the non-reversible port mode. It is
  // tested after the voyage check, so a voyage finding is reported first.
  if (calculation.ProgramSettings().ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers &&
      calculation.Voyage.PortMode != TPortMode::NonReversible)
    return VoyageCodeFinding(calculation, TVoyageError::veProRataOnTimeNeedsNonReversible);

  // A long port time is accepted here, so it never stops the quiet validation.
  finding = PortFinding(calculation, TLongPortTime::Accept);
  if (!finding.Valid())
    return finding;
  // The statement-of-facts lines are checked only after every port has passed.
  finding = SoFFinding(calculation);
  if (!finding.Valid())
    return finding;
  // The pro-rata lines are checked only when the caller asks; with Skip, a faulty pro-rata line
  // still lets AllDataValid become true.
  if (proRata == TProRataCheck::Check) {
    finding = ProRataFinding(calculation);
    if (!finding.Valid())
      return finding;
  }

  // Reached only when every step found nothing; the finding returned is the last valid, default
  // one.
  calculation.Voyage.AllDataValid = true;
  return finding;
}

} // namespace laytime
