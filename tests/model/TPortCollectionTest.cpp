/*
 * Tests the port checks of TPortCollection and the port records it holds. IsValidRec runs a fixed
 * sequence of checks over one port together with the voyage settings and reports the first failing
 * step as a TPortError. The parameterised cases change one thing in an otherwise valid port and
 * expect that step's code, and some cases show which step wins when two fail. Further tests cover
 * the template limits on port time and allowance, the message and warning flag of each code, and
 * the effective start of counting after a pre-advice. Others cover collection housekeeping: empty
 * ports, clearing to template defaults, copying, insertion and cargo totals.
 */
#include "model/TPortCollection.h"

#include "model/TCalculation.h"
#include "model/TTieredTimes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace laytime {
namespace {

constexpr TDayNumber Day = 45000; // a Wednesday
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

/// A calculation whose only port passes every check: a loading port in non-reversible mode
/// with a rate per day, plain daily demurrage and despatch, and a three-day port time.
class PortValidation : public ::testing::Test {
protected:
  // Port time runs from 08:00 on Day to 12:00 on Day + 3, three days and four hours, and 20000
  // units at 5000 per day give a four-day allowance, well inside every limit the cases probe.
  PortValidation() {
    TPortRec& p = Port();
    p.PortName = "Santos";
    p.OpLoading = true;
    p.PortLoadUnits = TLoadUnits::load_units_p_day;
    p.PortLoadRate = 5000;
    p.PortDespatchMode = TCalcDespatch::calcWorktime;
    p.PortDemurrageRate = 12000;
    p.PortDespatchRate = 6000;
    p.CargoQuantity = 20000;
    p.LayTimeCountFrom.Date = Day;
    p.LayTimeCountFrom.Time = 480;
    p.LayTimeOpCompleted.Date = Day + 3;
    p.LayTimeOpCompleted.Time = 720;
  }

  // Index 0 is the one port a new calculation holds, so no Add is needed here.
  TPortRec& Port() { return Calc.Ports.GetItem(0).PortData; }

  // Starting from a code other than prOK means a true result with the code left unset fails the
  // check below; warnings as well as errors make the port invalid here. longPortTime decides
  // whether a port time beyond the limit is reported or accepted.
  TPortError Validate(TLongPortTime longPortTime = TLongPortTime::Warn) {
    TPortError code = TPortError::prEmptyRec;
    const bool valid = Calc.Ports.IsValidRec(0, code, longPortTime);
    EXPECT_EQ(valid, code == TPortError::prOK);
    return code;
  }

  // Declared before Calc because Calc is built from it and members are initialised in declaration
  // order.
  TProgramSettings Settings;
  TCalculation Calc{Settings};
};

TEST_F(PortValidation, ValidPortPasses) {
  EXPECT_EQ(Validate(), TPortError::prOK);
}

struct TValidationCase {
  const char* Name;
  std::function<void(TPortRec&, TVoyageRec&)> Change;
  TPortError Expected;
};

// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const TValidationCase& c, std::ostream* os) {
  *os << c.Name;
}

class PortValidationSteps : public PortValidation,
                            public ::testing::WithParamInterface<TValidationCase> {};

// Each case edits the valid port, and sometimes the voyage, and only the first failing check's
// code is expected.
TEST_P(PortValidationSteps, FirstFailingStepGivesItsCode) {
  GetParam().Change(Port(), Calc.Voyage);
  EXPECT_EQ(Validate(), GetParam().Expected);
}

using P = TPortRec;
using V = TVoyageRec;
using E = TPortError;

void Reversible(V& v) {
  v.PortMode = TPortMode::AllReversible;
}

// A fixed allowance of three days, so that the quantity may stay empty.
void ThreeDaysWithoutQuantity(P& p) {
  p.PortLoadUnits = TLoadUnits::load_days;
  p.PortLoadRate = 3;
  p.CargoQuantity = EmptyReal;
}

// Cases are grouped by the numbered step they reach. A case that breaks two steps shows which step
// is checked first, and a case ending in prOK shows a value that a step accepts. Times are minutes
// of the day: 1440 is accepted as the end of a day, while 2000 and negative values are refused.
const TValidationCase ValidationCases[] = {
    // 1, 2
    {"UndefinedClause", [](P& p, V&) { p.PortDespatchMode = TCalcDespatch::calcUndef; },
     E::prUndefDespatchMode},
    {"ClauseCheckedBeforeOperation",
     [](P& p, V&) {
       // Both the clause and the operation are missing, and the clause is the one reported, so its
       // step comes first.
       p.PortDespatchMode = TCalcDespatch::calcUndef;
       p.OpLoading = false;
     },
     E::prUndefDespatchMode},
    {"NoOperation", [](P& p, V&) { p.OpLoading = false; }, E::prOperationNotSpecified},
    {"BothOperations", [](P& p, V&) { p.OpDischarging = true; }, E::prOK},
    // 3
    {"DemurrageEmpty", [](P& p, V&) { p.PortDemurrageRate = EmptyReal; }, E::prDemurrageMissing},
    {"DemurrageZero", [](P& p, V&) { p.PortDemurrageRate = 0; }, E::prOK},
    {"DemurrageNotANumber", [](P& p, V&) { p.PortDemurrageRate = NaN; }, E::prDemurrageMissing},
    {"DemurrageInfinite", [](P& p, V&) { p.PortDemurrageRate = Inf; }, E::prDemurrageMissing},
    {"DemurragePerUnitAlone", [](P& p, V&) { p.PortDemurrageRate = 2.5; }, E::prOK},
    {"DemurragePerUnitReversible",
     [](P& p, V& v) {
       // A demurrage rate of 2.5 passes alone in non-reversible mode, but once ports are pooled it
       // reads as a daily rate that is too small; 99.99 is still too small under averaging.
       p.PortDemurrageRate = 2.5;
       Reversible(v);
     },
     E::prDemurrageTooSmall},
    {"DemurragePerUnitAveraged",
     [](P& p, V& v) {
       p.PortDemurrageRate = 99.99;
       v.PortMode = TPortMode::AllAverage;
     },
     E::prDemurrageTooSmall},
    {"DemurragePerUnitDischargingGroupOfLoadingPort",
     [](P& p, V& v) {
       // A loading port is outside the discharging group, which is the reversible one here, so its
       // own small rate is accepted.
       p.PortDemurrageRate = 2.5;
       v.PortMode = TPortMode::DischargingReversible;
     },
     E::prOK},
    {"DemurrageEmptyReversible",
     [](P& p, V& v) {
       // In a reversible group an empty port rate is allowed, unlike in non-reversible mode.
       p.PortDemurrageRate = EmptyReal;
       Reversible(v);
     },
     E::prOK},
    // 4
    {"DespatchEmpty", [](P& p, V&) { p.PortDespatchRate = EmptyReal; }, E::prDespatchMissing},
    {"DespatchInfinite", [](P& p, V&) { p.PortDespatchRate = -Inf; }, E::prDespatchMissing},
    {"DespatchNotANumberAtCQDPort",
     [](P& p, V&) {
       // A port counted as CQD needs no despatch rate, so even NaN is accepted.
       p.PortDespatchRate = NaN;
       p.PortCalcCQD = true;
     },
     E::prOK},
    {"DespatchEmptyButDisabled",
     [](P& p, V& v) {
       p.PortDespatchRate = EmptyReal;
       v.DespatchDisabled = true;
     },
     E::prOK},
    {"DespatchEmptyAtCQDPort",
     [](P& p, V&) {
       p.PortDespatchRate = EmptyReal;
       p.PortCalcCQD = true;
     },
     E::prOK},
    {"DespatchEmptyAtCQDPortOutsideNonReversible",
     [](P& p, V& v) {
       // CQD applies only in non-reversible mode, so here the port needs its despatch rate again.
       p.PortDespatchRate = EmptyReal;
       p.PortCalcCQD = true;
       v.PortMode = TPortMode::DischargingReversible;
     },
     E::prDespatchMissing},
    {"DespatchPerUnitReversible",
     [](P& p, V& v) {
       // A despatch rate of 50 in a reversible loading group is too small for a daily rate, unless
       // despatch is disabled for the voyage.
       p.PortDespatchRate = 50;
       v.PortMode = TPortMode::LoadingReversible;
     },
     E::prDespatchTooSmall},
    {"DespatchPerUnitReversibleButDisabled",
     [](P& p, V& v) {
       p.PortDespatchRate = 50;
       v.PortMode = TPortMode::LoadingReversible;
       v.DespatchDisabled = true;
     },
     E::prOK},
    // 5
    {"CountDateMissing", [](P& p, V&) { p.LayTimeCountFrom.Date = EmptyDay; },
     E::prCountDateMissing},
    {"CountTimeMissing", [](P& p, V&) { p.LayTimeCountFrom.Time = EmptyTime; },
     E::prCountTimeMissing},
    {"CompletedDateMissing", [](P& p, V&) { p.LayTimeOpCompleted.Date = EmptyDay; },
     E::prCompletedDateMissing},
    {"CompletedTimeMissing", [](P& p, V&) { p.LayTimeOpCompleted.Time = EmptyTime; },
     E::prCompletedTimeMissing},
    {"CountTimeBeyondTheDay", [](P& p, V&) { p.LayTimeCountFrom.Time = 2000; },
     E::prCountTimeMissing},
    {"CountTimeAt2400", [](P& p, V&) { p.LayTimeCountFrom.Time = 1440; }, E::prOK},
    {"CompletedTimeNegative", [](P& p, V&) { p.LayTimeOpCompleted.Time = -5; },
     E::prCompletedTimeMissing},
    // 6
    {"PortTimeOfTheLimit", [](P& p, V&) { p.LayTimeOpCompleted.Date = Day + 45; }, E::prOK},
    {"PortTimeBeyondTheLimit", [](P& p, V&) { p.LayTimeOpCompleted.Date = Day + 46; },
     E::prPortTimeTooLong},
    {"PortTimeFromThePreAdviceStart",
     [](P& p, V&) {
       // The pre-advice ends at 10:00 on Day + 2, later than the count-from time, so port time
       // runs from there to 12:00 on Day + 47. That is 45 days and 2 hours, within the 45 days and
       // 4 hours of the passing case above, while Day + 46 from the original start is too long.
       p.LayTimeOpCompleted.Date = Day + 47;
       p.PreAdvDate = Day + 2;
       p.PreAdvTime = 600;
       p.PreAdvOffsDays = 0;
       p.PreAdvOffsTime = 0;
     },
     E::prOK},
    // 7
    {"UnitUndefined", [](P& p, V&) { p.PortLoadUnits = TLoadUnits::load_undef; },
     E::prPortLoadUnitsMissing},
    {"UnitUndefinedAtCQDPort",
     [](P& p, V&) {
       // A CQD port needs no rate unit.
       p.PortLoadUnits = TLoadUnits::load_undef;
       p.PortCalcCQD = true;
     },
     E::prOK},
    {"UnitUndefinedWithGroupRate",
     [](P& p, V& v) {
       // In a reversible group an empty port rate leaves the unit unused, so it need not be set.
       p.PortLoadUnits = TLoadUnits::load_undef;
       p.PortLoadRate = EmptyReal;
       Reversible(v);
     },
     E::prOK},
    {"UnitUndefinedWithAllPurposeTime",
     [](P& p, V& v) {
       // All-purpose time for all ports replaces the port's own rate, so its unit is not asked
       // for.
       p.PortLoadUnits = TLoadUnits::load_undef;
       Reversible(v);
       v.AllPurposeAllPorts = true;
     },
     E::prOK},
    // 8
    {"RateNegative", [](P& p, V&) { p.PortLoadRate = -5; }, E::prPortLoadRateMissing},
    // A rate per cargo unit that leaves the port no allowance at all would turn the whole port
    // time into demurrage; an additional allowance alone is an allowance.
    {"RateEmpty", [](P& p, V&) { p.PortLoadRate = EmptyReal; }, E::prPortLoadRateMissing},
    {"RateZeroPerHour",
     [](P& p, V&) {
       // A zero rate per hour is refused just like an empty rate per day.
       p.PortLoadUnits = TLoadUnits::load_units_p_hour;
       p.PortLoadRate = 0;
     },
     E::prPortLoadRateMissing},
    {"RateEmptyWithAdditionalAllowance",
     [](P& p, V&) {
       p.PortLoadRate = EmptyReal;
       p.PortAddAllowanceDays = 2;
     },
     E::prOK},
    {"RateEmptyWithFixedDays",
     [](P& p, V&) {
       // A fixed-day allowance with an empty rate passes, unlike one per cargo unit.
       p.PortLoadUnits = TLoadUnits::load_days;
       p.PortLoadRate = EmptyReal;
     },
     E::prOK},
    {"RateEmptyInReversibleGroup",
     [](P& p, V& v) {
       p.PortLoadRate = EmptyReal;
       Reversible(v);
     },
     E::prOK},
    {"RateZeroInReversibleGroup",
     [](P& p, V& v) {
       // A zero rate is refused even in a reversible group, where an empty one is accepted.
       p.PortLoadRate = 0;
       Reversible(v);
     },
     E::prPortLoadRateMissing},
    {"RateEmptyAtCQDPort",
     [](P& p, V&) {
       p.PortLoadRate = EmptyReal;
       p.PortCalcCQD = true;
     },
     E::prOK},
    {"RateNotANumber", [](P& p, V&) { p.PortLoadRate = NaN; }, E::prPortLoadRateMissing},
    {"RateInfiniteInDays",
     [](P& p, V&) {
       // An infinite number of days is refused as well.
       p.PortLoadUnits = TLoadUnits::load_days;
       p.PortLoadRate = Inf;
     },
     E::prPortLoadRateMissing},
    {"RateNotANumberUnderAllPurposeTime",
     [](P& p, V& v) {
       // The all-ports allowance of three days takes over, so the port's NaN rate is never looked
       // at.
       p.PortLoadRate = NaN;
       Reversible(v);
       v.AllPurposeAllPorts = true;
       v.LoadUnitsAllPorts = TLoadUnits::load_days;
       v.LoadRateAllPorts = 3;
     },
     E::prOK},
    // 9
    {"QuantityEmpty", [](P& p, V&) { p.CargoQuantity = EmptyReal; }, E::prCargoQuantityMissing},
    {"QuantityNegative", [](P& p, V&) { p.CargoQuantity = -1; }, E::prCargoQuantityMissing},
    {"QuantityEmptyWithFixedDays", [](P& p, V&) { ThreeDaysWithoutQuantity(p); }, E::prOK},
    {"QuantityEmptyWithFixedHours",
     [](P& p, V&) {
       // Fixed hours, like fixed days, need no cargo quantity.
       ThreeDaysWithoutQuantity(p);
       p.PortLoadUnits = TLoadUnits::load_hours;
     },
     E::prOK},
    {"QuantityZero", [](P& p, V&) { p.CargoQuantity = 0; }, E::prCargoQuantityMissing},
    {"QuantityZeroWithAdditionalAllowance",
     [](P& p, V&) {
       // A zero quantity passes once 720 minutes of additional allowance give the port some time.
       p.CargoQuantity = 0;
       p.PortAddAllowanceTime = 720;
     },
     E::prOK},
    {"QuantityZeroWithFixedDays",
     [](P& p, V&) {
       ThreeDaysWithoutQuantity(p);
       p.CargoQuantity = 0;
     },
     E::prOK},
    {"QuantityNotANumber", [](P& p, V&) { p.CargoQuantity = NaN; }, E::prCargoQuantityMissing},
    {"QuantityInfiniteAtCQDPort",
     [](P& p, V&) {
       // Even a CQD port must not carry an infinite quantity.
       p.CargoQuantity = Inf;
       p.PortCalcCQD = true;
     },
     E::prCargoQuantityMissing},
    {"QuantityEmptyWithGroupRate",
     [](P& p, V& v) {
       // With the rate left to the reversible group, the port needs no quantity of its own.
       p.CargoQuantity = EmptyReal;
       p.PortLoadRate = EmptyReal;
       Reversible(v);
     },
     E::prOK},
    // 10, 11
    {"QuantityForDemurragePerUnit",
     [](P& p, V&) {
       // A demurrage rate of 0.5 is taken as a rate per cargo unit, which needs the quantity that
       // the fixed-day allowance left empty.
       ThreeDaysWithoutQuantity(p);
       p.PortDemurrageRate = 0.5;
     },
     E::prCargoQtyRequiredForDemurrage},
    {"QuantityForDemurrageInGroup",
     [](P& p, V& v) {
       ThreeDaysWithoutQuantity(p);
       // The loading group's rate of 2.5 is per unit too, so it also needs the port's quantity;
       // the rates of 15000 and 7500 in the next case are per day and do not.
       v.PortMode = TPortMode::LoadingReversible;
       v.DemurrageRateLoading = 2.5;
     },
     E::prCargoQtyRequiredForDemurrage},
    {"GroupDemurragePerDay",
     [](P& p, V& v) {
       ThreeDaysWithoutQuantity(p);
       v.PortMode = TPortMode::LoadingReversible;
       v.DemurrageRateLoading = 15000;
       v.DespatchRateLoading = 7500;
     },
     E::prOK},
    {"QuantityForDespatchPerUnit",
     [](P& p, V&) {
       // Despatch per unit needs the quantity too, except at a CQD port, as the next case shows.
       ThreeDaysWithoutQuantity(p);
       p.PortDespatchRate = 0.25;
     },
     E::prCargoQtyRequiredForDespatch},
    {"DespatchPerUnitAtCQDPort",
     [](P& p, V&) {
       ThreeDaysWithoutQuantity(p);
       p.PortDespatchRate = 0.25;
       p.PortCalcCQD = true;
     },
     E::prOK},
    // 12
    {"AllowanceOf400Days",
     [](P& p, V&) {
       // 10000 units at 25 per day give 400 days of allowance, beyond the limit.
       p.CargoQuantity = 10000;
       p.PortLoadRate = 25;
     },
     E::prDischargeRateTooSmall},
    {"AllowanceOfExactlyTheLimit",
     [](P& p, V&) {
       // 365 fixed days are refused while 364 days plus 1439 minutes pass, so the allowance must
       // stay below 365 days; adding one day to 364 reaches the limit again.
       p.PortLoadUnits = TLoadUnits::load_days;
       p.PortLoadRate = 365;
     },
     E::prDischargeRateTooSmall},
    {"AllowanceJustBelowTheLimit",
     [](P& p, V&) {
       p.PortLoadUnits = TLoadUnits::load_days;
       p.PortLoadRate = 364;
       p.PortAddAllowanceDays = 0;
       p.PortAddAllowanceTime = 1439;
     },
     E::prOK},
    {"AdditionalAllowanceCounts",
     [](P& p, V&) {
       p.PortLoadUnits = TLoadUnits::load_days;
       p.PortLoadRate = 364;
       p.PortAddAllowanceDays = 1;
     },
     E::prDischargeRateTooSmall},
    {"LongPortAllowanceUnderAllPurposeTime",
     [](P& p, V& v) {
       // Under all-purpose time for all ports, the port's own 400-day allowance is not checked,
       // but the all-ports rate of 25 in the next case gives the same 400 days and is checked.
       p.CargoQuantity = 10000;
       p.PortLoadRate = 25;
       Reversible(v);
       v.AllPurposeAllPorts = true;
     },
     E::prOK},
    {"LongAllPortsAllowance",
     [](P& p, V& v) {
       p.CargoQuantity = 10000;
       Reversible(v);
       v.AllPurposeAllPorts = true;
       v.LoadRateAllPorts = 25;
     },
     E::prDischargeRateTooSmall},
    {"LongLoadingGroupAllowance",
     [](P& p, V& v) {
       // The loading group's all-purpose rate of 25 is checked the same way.
       p.CargoQuantity = 10000;
       v.PortMode = TPortMode::LoadingReversible;
       v.AllPurposeLoading = true;
       v.LoadRateLoading = 25;
     },
     E::prDischargeRateTooSmall},
    {"UnitOutsideTheEnumeration", [](P& p, V&) { p.PortLoadUnits = static_cast<TLoadUnits>(9); },
     E::prPortLoadUnitsMissing},
    // 13
    {"ShexComplete",
     [](P& p, V&) {
       // Start day, start time, end day and end time are all set and each is in range.
       p.ShexStartDay = 6;
       p.ShexStartTime = 0;
       p.ShexEndDay = 1;
       p.ShexEndTime = 480;
     },
     E::prOK},
    {"ShexOnlyStartTime", [](P& p, V&) { p.ShexStartTime = 720; }, E::prShexStartDayMissing},
    {"ShexStartTimeMissing",
     [](P& p, V&) {
       // Each following case leaves out or breaks one of the four SHEX parts and gets that part's
       // code; a start time alone is reported as a missing start day.
       p.ShexStartDay = 6;
       p.ShexEndDay = 1;
       p.ShexEndTime = 480;
     },
     E::prShexStartTimeMissing},
    {"ShexEndDayMissing",
     [](P& p, V&) {
       p.ShexStartDay = 6;
       p.ShexStartTime = 0;
       p.ShexEndTime = 480;
     },
     E::prShexEndDayMissing},
    {"ShexEndTimeMissing",
     [](P& p, V&) {
       p.ShexStartDay = 6;
       p.ShexStartTime = 0;
       p.ShexEndDay = 1;
     },
     E::prShexEndTimeMissing},
    {"ShexStartTimeBeyondTheDay",
     [](P& p, V&) {
       p.ShexStartDay = 6;
       // 1500 minutes lies beyond the 1440 of one day, and a negative end time is refused the same
       // way.
       p.ShexStartTime = 1500;
       p.ShexEndDay = 1;
       p.ShexEndTime = 480;
     },
     E::prShexStartTimeMissing},
    {"ShexEndTimeNegative",
     [](P& p, V&) {
       p.ShexStartDay = 6;
       p.ShexStartTime = 0;
       p.ShexEndDay = 1;
       p.ShexEndTime = -300;
     },
     E::prShexEndTimeMissing},
    {"ShexWhileDisabled",
     [](P& p, V& v) {
       p.ShexStartDay = 6;
       p.ShexStartTime = 0;
       p.ShexEndDay = 1;
       p.ShexEndTime = 480;
       // A complete SHEX period on a voyage where SHEX is disabled is reported, but a disabled
       // voyage with no SHEX period passes.
       v.ShexDisabled = true;
     },
     E::prShexDisabled},
    {"NoShexWhileDisabled", [](P&, V& v) { v.ShexDisabled = true; }, E::prOK},
    // 14
    {"TankerMinimumOfOneDay", [](P& p, V&) { p.TankerMinTimeAllowance = 1440; }, E::prOK},
    {"TankerMinimumBeyondOneDay", [](P& p, V&) { p.TankerMinTimeAllowance = 1441; },
     E::prTankerMinTimeAllowanceInvalid},
    {"TankerMinimumNegative", [](P& p, V&) { p.TankerMinTimeAllowance = -1; },
     E::prTankerMinTimeAllowanceInvalid},
    // 15
    {"PreAdviceComplete",
     [](P& p, V&) {
       // With all four parts set, the pre-advice ends at 16:00 on Day - 1, before the count-from
       // time, so it changes nothing.
       p.PreAdvDate = Day - 1;
       p.PreAdvTime = 600;
       p.PreAdvOffsDays = 0;
       p.PreAdvOffsTime = 360;
     },
     E::prOK},
    {"PreAdviceOnlyDate", [](P& p, V&) { p.PreAdvDate = Day - 1; }, E::prPreAdvOffsDaysInvalid},
    {"PreAdviceWithoutDate",
     [](P& p, V&) {
       // Offsets without a date are reported as an invalid date, and a date alone is reported by
       // its missing offset days.
       p.PreAdvTime = 600;
       p.PreAdvOffsDays = 0;
       p.PreAdvOffsTime = 360;
     },
     E::prPreAdvDateInvalid},
    {"PreAdviceTimeBeyondTheDay",
     [](P& p, V&) {
       p.PreAdvDate = Day - 1;
       // 1441 minutes exceeds one day.
       p.PreAdvTime = 1441;
       p.PreAdvOffsDays = 0;
       p.PreAdvOffsTime = 360;
     },
     E::prPreAdvTimeInvalid},
    {"PreAdviceOffsetTimeMissing",
     [](P& p, V&) {
       p.PreAdvDate = Day - 1;
       p.PreAdvTime = 600;
       p.PreAdvOffsDays = 0;
     },
     E::prPreAdvOffsTimeInvalid},
    {"PreAdviceOffsetOf1000Days",
     [](P& p, V&) {
       p.PreAdvDate = Day - 1;
       p.PreAdvTime = 600;
       // An offset of 1000 days is out of range.
       p.PreAdvOffsDays = 1000;
       p.PreAdvOffsTime = 0;
     },
     E::prPreAdvOffsDaysInvalid},
    // 16: the laytime window ends before it begins.
    {"CompletionBeforeTheStart", [](P& p, V&) { p.LayTimeOpCompleted = {Day, 420, ""}; },
     E::prLaytimeEndsBeforeStart},
    {"CompletionAtTheStart", [](P& p, V&) { p.LayTimeOpCompleted = {Day, 480, ""}; }, E::prOK},
    {"CompletionAtMidnightBeforeAMidnightStart",
     [](P& p, V&) {
       // Completion at the very moment counting starts is not before it, so both at midnight on
       // Day pass.
       p.LayTimeCountFrom = {Day, 0, ""};
       p.LayTimeOpCompleted = {Day, 0, ""};
     },
     E::prOK},
    {"CompletionBeforeTheEndOfThePreAdvice",
     [](P& p, V&) {
       // The pre-advice ends at 16:00 on Day + 3, after completion at 12:00 that day, so the
       // effective start falls after the end.
       p.PreAdvDate = Day + 3;
       p.PreAdvTime = 600;
       p.PreAdvOffsDays = 0;
       p.PreAdvOffsTime = 360;
     },
     E::prLaytimeEndsBeforeStart},
    {"CompletionBeforeTheStartComesAfterTheOlderFindings",
     [](P& p, V&) {
       // Completion on Day - 1 is before the start, but the incomplete SHEX period is reported
       // first.
       p.LayTimeOpCompleted = {Day - 1, 600, ""};
       p.ShexStartDay = 6;
     },
     E::prShexStartTimeMissing},
    // 17: the additional allowance.
    {"AdditionalDaysNegative", [](P& p, V&) { p.PortAddAllowanceDays = -5; },
     E::prAddAllowanceInvalid},
    {"AdditionalTimeOf5000Minutes", [](P& p, V&) { p.PortAddAllowanceTime = 5000; },
     E::prAddAllowanceInvalid},
    {"AdditionalAllowanceOfOneDayAnd2400",
     [](P& p, V&) {
       // 1440 minutes is accepted as the time part, while 5000 minutes and negative days are not.
       p.PortAddAllowanceDays = 1;
       p.PortAddAllowanceTime = 1440;
     },
     E::prOK},
    {"AdditionalDaysNegativeUnderAllPurposeTime",
     [](P& p, V& v) {
       // Under all-purpose time the port's additional allowance is not checked.
       p.PortAddAllowanceDays = -5;
       Reversible(v);
       v.AllPurposeAllPorts = true;
     },
     E::prOK},
    // 18: the commission on demurrage.
    {"CommissionNegative", [](P& p, V&) { p.PortCommissionPct = -1.25; },
     E::prCommissionPctInvalid},
    {"Commission500", [](P& p, V&) { p.PortCommissionPct = 500; }, E::prCommissionPctInvalid},
    {"CommissionHuge", [](P& p, V&) { p.PortCommissionPct = 1e308; }, E::prCommissionPctInvalid},
    {"CommissionNotANumber", [](P& p, V&) { p.PortCommissionPct = NaN; },
     E::prCommissionPctInvalid},
    {"CommissionNone", [](P& p, V&) { p.PortCommissionPct = 0; }, E::prOK},
    {"CommissionAll", [](P& p, V&) { p.PortCommissionPct = 100; }, E::prOK},
    {"CommissionDetention",
     [](P& p, V&) {
       // CQD does not widen the range: 101 percent is still refused, while 0 and 100 pass.
       p.PortCalcCQD = true;
       p.PortCommissionPct = 101;
     },
     E::prCommissionPctInvalid},
    // A pooled port's page shows its group's commission, which the voyage check looks at.
    {"CommissionOfAPooledPort",
     [](P& p, V& v) {
       p.PortCommissionPct = 500;
       Reversible(v);
     },
     E::prOK},
    {"CommissionComesAfterTheOlderFindings",
     [](P& p, V&) {
       // Both the tanker minimum and the commission are invalid, and the tanker minimum is the one
       // reported.
       p.PortCommissionPct = 500;
       p.TankerMinTimeAllowance = 2000;
     },
     E::prTankerMinTimeAllowanceInvalid},
};

INSTANTIATE_TEST_SUITE_P(Steps, PortValidationSteps, ::testing::ValuesIn(ValidationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TTierCase {
  const char* Name;
  TTieredRate Tier;
  bool UseTiers;
  TPortError Expected;
};

TEST_F(PortValidation, TiersOfAPortThatUsesThemMustBePriceable) {
  const TTierCase cases[] = {
      {"SecondTier", {3, 0, 15000}, true, TPortError::prOK},
      {"EmptySecondTier", {3, 0, EmptyReal}, true, TPortError::prOK},
      {"NegativeRate", {3, 0, -15000}, true, TPortError::prTieredRatesInvalid},
      {"RateNotANumber", {3, 0, NaN}, true, TPortError::prTieredRatesInvalid},
      {"InfiniteRate", {3, 0, Inf}, true, TPortError::prTieredRatesInvalid},
      {"NegativeDay", {-3, 0, 15000}, true, TPortError::prTieredRatesInvalid},
      {"TimeBeyondTheDay", {3, 1441, 15000}, true, TPortError::prTieredRatesInvalid},
      // Tiers a port does not use price nothing.
      {"NegativeRateOfUnusedTiers", {3, 0, -15000}, false, TPortError::prOK},
  };
  for (const TTierCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each round calls DefaultsFrom with the port's own rate of 12000 and then adds the case's
    // tier.
    TTieredRates& tiers = Calc.Ports.GetItem(0).TieredDemurrageRates;
    tiers.DefaultsFrom(12000);
    tiers.Add() = c.Tier;
    Port().UseTieredDemurrage = c.UseTiers;
    EXPECT_EQ(Validate(), c.Expected);
  }
  // The tier finding comes last: an invalid commission is reported first.
  Port().PortCommissionPct = -1;
  EXPECT_EQ(Validate(), TPortError::prCommissionPctInvalid);
}

TEST_F(PortValidation, LongPortTimeIsAskedOfTheCollection) {
  // The fixture's port time of three days and four hours is within the limit.
  EXPECT_FALSE(Calc.Ports.IsPortTimeTooLong(0));
  // A mistyped year: counting from 1899.
  Port().LayTimeCountFrom.Date = 0;
  EXPECT_TRUE(Calc.Ports.IsPortTimeTooLong(0));
  // Warn reports the long port time; Accept lets it pass.
  EXPECT_EQ(Validate(), TPortError::prPortTimeTooLong);
  EXPECT_EQ(Validate(TLongPortTime::Accept), TPortError::prOK);
}

TEST_F(PortValidation, AcceptedLongPortTimeIsNotReported) {
  // Day + 46 lies beyond the limit, yet with Accept the port passes.
  Port().LayTimeOpCompleted.Date = Day + 46;
  EXPECT_EQ(Validate(TLongPortTime::Accept), TPortError::prOK);
}

TEST_F(PortValidation, PortTimeLimitComesFromTheTemplate) {
  // A two-day template limit is shorter than the fixture's three days and four hours of port time.
  Calc.TemplateSettings.PortTimeLimitDays = 2;
  EXPECT_EQ(Validate(), TPortError::prPortTimeTooLong);
}

TEST_F(PortValidation, LaytimeLimitComesFromTheTemplate) {
  // An allowance equal to the template limit already fails.
  Calc.TemplateSettings.LaytimeLimitDays = 4;
  EXPECT_EQ(Validate(), TPortError::prDischargeRateTooSmall); // 20000 at 5000 per day: 4 days
}

// A fixed allowance of 3 days with a demurrage rate of 0.5 (a rate per cargo unit) and no quantity.
TEST_F(PortValidation, DemurragePerCargoUnitNeedsTheQuantity) {
  ThreeDaysWithoutQuantity(Port());
  Port().PortDemurrageRate = 0.5;
  // In non-reversible mode the per-unit rate needs the missing quantity.
  EXPECT_EQ(Validate(), TPortError::prCargoQtyRequiredForDemurrage);

  Calc.Voyage.PortMode = TPortMode::AllReversible;
  // Once pooled, the same 0.5 reads as a daily rate that is too small. That is a warning code,
  // which Validate still counts as invalid.
  EXPECT_EQ(Validate(), TPortError::prDemurrageTooSmall);
  EXPECT_TRUE(IsPortErrorWarning(Validate()));

  Calc.Voyage.PortMode = TPortMode::NonReversible;
  Port().PortLoadUnits = TLoadUnits::load_units_p_day;
  // Back in non-reversible mode with a rate per day, the empty quantity is the finding.
  EXPECT_EQ(Validate(), TPortError::prCargoQuantityMissing);
}

TEST_F(PortValidation, AllRecsValidStopsAtTheFirstInvalidPort) {
  // Port 1 is a copy of the valid port and port 2 a fresh one, whose first finding is the
  // undefined clause rather than an empty record.
  Calc.Ports.Add().PortData = Port();
  Calc.Ports.Add();
  int errPort = 99;
  TPortError code = TPortError::prOK;
  EXPECT_FALSE(Calc.Ports.AllRecsValid(errPort, code));
  EXPECT_EQ(errPort, 2);
  EXPECT_EQ(code, TPortError::prUndefDespatchMode);

  Calc.Ports.Delete(2);
  EXPECT_TRUE(Calc.Ports.AllRecsValid(errPort, code));
  // When every port passes, the index is set to -1 and the code to prOK.
  EXPECT_EQ(errPort, -1);
  EXPECT_EQ(code, TPortError::prOK);
}

TEST_F(PortValidation, IndexOutsideTheCollectionIsAProgrammingError) {
  TPortError code = TPortError::prOK;
  // Out-of-range indexes throw, except in CalculateCQD, which answers false.
  EXPECT_THROW(Calc.Ports.IsValidRec(1, code), std::out_of_range);
  EXPECT_THROW(Calc.Ports.GetItem(-1), std::out_of_range);
  EXPECT_THROW(Calc.Ports.Insert(2), std::out_of_range);
  EXPECT_FALSE(Calc.Ports.CalculateCQD(5));
}

struct TMessageCase {
  TPortError Code;
  const char* Message;
  bool Warning;
};

TEST(PortErrorTest, MessagesAndWarnings) {
  // Of the listed codes, only the long port time, the two too-small rates and the ignored despatch
  // rate are warnings; the rate message uses a CR as its line break.
  const TMessageCase cases[] = {
      {TPortError::prOK, "OK", false},
      {TPortError::prEmptyRec, "Port description is empty", false},
      {TPortError::prShexStartDayMissing, "SHEX description incomplete or invalid", false},
      {TPortError::prShexStartTimeMissing, "SHEX description incomplete or invalid", false},
      {TPortError::prShexEndDayMissing, "SHEX description incomplete or invalid", false},
      {TPortError::prShexEndTimeMissing, "SHEX description incomplete or invalid", false},
      {TPortError::prShexDisabled,
       "A SHEX period is specified although Shex is currently disabled. Check configuration.",
       false},
      {TPortError::prDischargeRateTooSmall,
       "Loading/Discharging rate too small. Please note: this entry has usual three "
       "decimals.\rExample: five thousand is shown as 5,000.000 and 5.000 is five only.",
       false},
      {TPortError::prCargoQtyRequiredForDespatch,
       "Cargo quantity for this port required to calculate despatch rate", false},
      {TPortError::prCargoQtyRequiredForDemurrage,
       "Cargo quantity for this port required to calculate demurrage rate", false},
      {TPortError::prCargoQuantityMissing,
       "Cargo quantity for this port missing or possibly invalid Loading/Discharging rate "
       "definition",
       false},
      {TPortError::prPortLoadRateMissing, "Loading rate rsp. time allowed for this port missing",
       false},
      {TPortError::prPortLoadUnitsMissing,
       "Select unit specification for load rate rsp. time allowed", false},
      {TPortError::prPortTimeTooLong, "Possibly invalid end date (port time too long)", true},
      {TPortError::prCountDateMissing,
       "Date at which lay time counting begins is required to calculate", false},
      {TPortError::prCountTimeMissing,
       "Time at which lay time counting begins is required to calculate", false},
      {TPortError::prCompletedDateMissing,
       "Date at which lay time counting ends is required to calculate", false},
      {TPortError::prCompletedTimeMissing,
       "Time at which lay time counting ends is required to calculate", false},
      {TPortError::prOperationNotSpecified, "Port operation (loading/discharging) not specified",
       false},
      {TPortError::prDemurrageMissing, "Demurrage rate missing", false},
      {TPortError::prDespatchMissing, "Despatch rate missing", false},
      {TPortError::prDemurrageTooSmall,
       "Demurrage rate too small, please enter a valid rate per day.", true},
      {TPortError::prDespatchTooSmall, "Despatch rate too small, please enter a valid rate per day",
       true},
      {TPortError::prDespatchDisabled,
       "A despatch rate is specified but will be ignored because despatch calculation is "
       "disabled. Check configuration.",
       true},
      {TPortError::prUndefDespatchMode, "No \"saved time\" clause selected", false},
      {TPortError::prUndefPortMode, "Calculation mode undefined.", false},
      {TPortError::prPreAdvDateInvalid, "Pre advise date is missing or invalid", false},
      {TPortError::prPreAdvTimeInvalid, "Pre advise time is missing or invalid", false},
      {TPortError::prPreAdvOffsTimeInvalid, "Pre advise offset time is missing or invalid", false},
      {TPortError::prPreAdvOffsDaysInvalid, "Pre advise offset days missing or invalid", false},
      {TPortError::prTankerMinTimeAllowanceInvalid,
       "Tanker minimun time allowed is missing or invalid", false},
      {TPortError::prLaytimeEndsBeforeStart, "Laytime counting ends before it begins", false},
      {TPortError::prCommissionPctInvalid, "Commission percentage invalid", false},
      {TPortError::prTieredRatesInvalid, "Tiered demurrage rates invalid", false},
      {TPortError::prAddAllowanceInvalid, "Additional time allowance invalid", false},
  };
  for (const TMessageCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Code));
    EXPECT_EQ(PortErrorMessage(c.Code), c.Message);
    EXPECT_EQ(IsPortErrorWarning(c.Code), c.Warning);
  }
}

struct TStartCase {
  const char* Name;
  TDayNumber PreAdvDate;
  TMinuteOfDay PreAdvTime;
  std::int32_t OffsDays;
  std::int16_t OffsTime;
  TDayTime Expected;
};

TEST(EffectiveCountStartTest, LaterOfCountFromAndPreAdvice) {
  // Count-from is 10:00 on Day, 600 minutes. Six hours after a pre-advice at 08:00 is 840, later,
  // so it wins, and 480 + 1380 = 1860 minutes runs into Day + 1 at 420. A pre-advice ending at or
  // before 600 leaves the count-from time, and so does an incomplete one, one without a date or
  // one with negative offset days.
  const TStartCase cases[] = {
      {"OffsetOfSixHours", Day, 480, 0, 360, {Day, 840}},
      {"OffsetCarriesIntoTheNextDay", Day, 480, 0, 1380, {Day + 1, 420}},
      {"OffsetDays", Day - 1, 480, 1, 360, {Day, 840}},
      {"PreAdviceEndsBeforeCountFrom", Day, 480, 0, 60, {Day, 600}},
      {"PreAdviceEndsAtCountFrom", Day, 480, 0, 120, {Day, 600}},
      {"PreAdviceIncomplete", Day, 480, 0, EmptyTime, {Day, 600}},
      {"PreAdviceWithoutDate", EmptyDay, 480, 0, 360, {Day, 600}},
      {"NegativeOffsetDays", Day, 480, -1, 1380, {Day, 600}},
  };
  for (const TStartCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a fresh record, so one case's pre-advice cannot carry into the next.
    TPortRec port;
    port.LayTimeCountFrom.Date = Day;
    port.LayTimeCountFrom.Time = 600;
    port.PreAdvDate = c.PreAdvDate;
    port.PreAdvTime = c.PreAdvTime;
    port.PreAdvOffsDays = c.OffsDays;
    port.PreAdvOffsTime = c.OffsTime;
    EXPECT_EQ(EffectiveCountStart(port), c.Expected);
  }
}

TEST(EffectiveCountStartTest, CountFromWithoutTimeIsTakenAsEntered) {
  TPortRec port;
  port.LayTimeCountFrom.Date = Day;
  port.PreAdvDate = Day;
  port.PreAdvTime = 480;
  port.PreAdvOffsDays = 0;
  port.PreAdvOffsTime = 360;
  // A count-from with no time is returned as it is, even though the pre-advice would end later
  // that day.
  EXPECT_EQ(EffectiveCountStart(port), (TDayTime{Day, EmptyTime}));
}

class PortCollectionTest : public ::testing::Test {
protected:
  TProgramSettings Settings;
  TCalculation Calc{Settings};
};

TEST_F(PortCollectionTest, NewCollectionHoldsOneEmptyPort) {
  // The default info entries are copied into the first port, which still counts as empty because
  // an entry with only text is not an entered field.
  Calc.DefaultInfoEntries.Add().FDateTimeInfoRec.Text = "Notice of readiness tendered";
  TPortCollection ports(Calc);
  ASSERT_EQ(ports.Count(), 1);
  EXPECT_EQ(ports.GetItem(0).PortInfoCollection.Count(), 1);
  EXPECT_TRUE(ports.IsEmptyRec(0));
}

TEST_F(PortCollectionTest, EmptyRecLooksAtTheEnteredFields) {
  // Each change alone makes the port non-empty; a quantity of zero counts as entered because it
  // differs from EmptyReal.
  const std::function<void(TPortItem&)> changes[] = {
      [](TPortItem& i) { i.PortData.PortName = "Paranagua"; },
      [](TPortItem& i) { i.PortData.CargoName = "Soya beans"; },
      [](TPortItem& i) { i.PortData.CargoQuantity = 0; },
      [](TPortItem& i) { i.PortData.LayTimeCountFrom.Date = Day; },
      [](TPortItem& i) { i.PortData.LayTimeOpCompleted.Date = Day; },
      [](TPortItem& i) { i.PortData.ShexStartDay = 6; },
      [](TPortItem& i) { i.PortData.ShexEndDay = 1; },
      [](TPortItem& i) { i.PortData.PreAdvDate = Day; },
      [](TPortItem& i) { i.PortData.TankerMinTimeAllowance = 360; },
      [](TPortItem& i) { i.PortInfoCollection.Add().FDateTimeInfoRec.Date = Day; },
  };
  for (std::size_t k = 0; k < std::size(changes); ++k) {
    SCOPED_TRACE(k);
    TPortItem& item = Calc.Ports.GetItem(0);
    // Clearing both the data and the info entries before each change leaves only the one field
    // being tested.
    item.ClearData();
    item.PortInfoCollection.Clear();
    EXPECT_TRUE(Calc.Ports.IsEmptyRec(0));
    changes[k](item);
    EXPECT_FALSE(Calc.Ports.IsEmptyRec(0));
  }

  TPortItem& item = Calc.Ports.GetItem(0);
  item.ClearData();
  // A name of blanks and a tab, a tanker minimum of zero and an info entry with text but no date
  // still leave the port empty.
  item.PortData.PortName = "  \t";
  item.PortData.TankerMinTimeAllowance = 0;
  item.PortData.PortLoadRate = 5000; // not among the fields that make a port entered
  item.PortInfoCollection.Add().FDateTimeInfoRec.Text = "Berthed";
  EXPECT_TRUE(Calc.Ports.IsEmptyRec(0));
}

TEST_F(PortCollectionTest, FirstLoadingAndDischargingPort) {
  EXPECT_EQ(Calc.Ports.GetFirstLoadPortIdx(), -1);
  EXPECT_EQ(Calc.Ports.GetFirstDiscPortIdx(), -1);
  // Port 0 does neither, port 1 discharges and port 2 does both, so the first loading port is 2
  // and the first discharging port is 1; -1 means none.
  Calc.Ports.Add().PortData.OpDischarging = true;
  Calc.Ports.Add().PortData.OpLoading = true;
  Calc.Ports.GetItem(2).PortData.OpDischarging = true;
  EXPECT_EQ(Calc.Ports.GetFirstLoadPortIdx(), 2);
  EXPECT_EQ(Calc.Ports.GetFirstDiscPortIdx(), 1);
}

TEST_F(PortCollectionTest, CQDOnlyInNonReversibleMode) {
  // CQD applies only when the voyage is non-reversible, and an index of -1 answers false without
  // throwing.
  Calc.Ports.GetItem(0).PortData.PortCalcCQD = true;
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  EXPECT_TRUE(Calc.Ports.CalculateCQD(0));
  Calc.Voyage.PortMode = TPortMode::AllReversible;
  EXPECT_FALSE(Calc.Ports.CalculateCQD(0));
  EXPECT_FALSE(Calc.Ports.CalculateCQD(-1));
}

TEST_F(PortCollectionTest, TotalCargoNeedsOneCargoUnit) {
  TPortRec& first = Calc.Ports.GetItem(0).PortData;
  first.OpLoading = true;
  first.CargoQuantity = 12000;
  first.CargoUnits = "mts";
  TPortRec& second = Calc.Ports.Add().PortData;
  second.OpLoading = true;
  second.CargoQuantity = 8000;
  // Unit names match regardless of case and trailing blanks, so 12000 mts plus 8000 MTS is 20000.
  second.CargoUnits = "MTS ";
  TPortRec& third = Calc.Ports.Add().PortData;
  third.OpDischarging = true;
  third.CargoQuantity = EmptyReal;
  third.CargoUnits = "cbm";

  EXPECT_EQ(Calc.Ports.GetTotalCargo(TPortOperations::Loading), 20000.0);
  EXPECT_EQ(Calc.Ports.GetTotalCargo(TPortOperations::Discharging), 0.0);
  // An empty quantity adds nothing, so discharging totals 0. Mixing cbm with mts in one total
  // gives EmptyReal instead, and so does turning the second loading unit into cbm.
  EXPECT_EQ(Calc.Ports.GetTotalCargo(TPortOperations::Both), EmptyReal);
  second.CargoUnits = "cbm";
  EXPECT_EQ(Calc.Ports.GetTotalCargo(TPortOperations::Loading), EmptyReal);
}

TEST_F(PortCollectionTest, ClearDataTakesTheTemplateDefaults) {
  Calc.TemplateSettings.LaytimeCommencesTexts = {"NOR tendered + 6 hours", "Berthed"};
  Calc.TemplateSettings.LaytimeCompletedTexts = {"Loading completed"};
  Calc.DefaultInfoEntries.Add().FDateTimeInfoRec.Text = "Arrived";
  Calc.DefaultInfoEntries.Add().FDateTimeInfoRec.Text = "Hoses off";

  TPortItem& item = Calc.Ports.GetItem(0);
  TPortRec& p = item.PortData;
  p.PortName = "Kandla";
  p.PortDemurrageRate = 9000;
  p.ShexOption = 2;
  p.UseTieredDemurrage = true;
  p.TimeUsed = 300;
  item.SoFCollection.Add().SetUntilDate(Day);
  item.SoFResultCollection.Add();
  item.TieredDemurrageRates.Add().Rate = 14000;
  const auto oldTimes = p.TieredTimes;

  // Clearing takes the first commences text, the completed text and the default info entries from
  // the template. It keeps ShexOption and UseTieredDemurrage, empties the statements and results,
  // swaps in a new tiered-times allocation and leaves one tier with an empty rate.
  item.ClearData();
  EXPECT_EQ(p.PortName, "");
  EXPECT_EQ(p.CargoUnits, "mts");
  EXPECT_EQ(p.PortDemurrageRate, EmptyReal);
  EXPECT_EQ(p.LayTimeCountFrom, (TDateTimeInfoRec{EmptyDay, EmptyTime, "NOR tendered + 6 hours"}));
  EXPECT_EQ(p.LayTimeOpCompleted, (TDateTimeInfoRec{EmptyDay, EmptyTime, "Loading completed"}));
  EXPECT_EQ(p.ShexOption, 2);
  EXPECT_TRUE(p.UseTieredDemurrage);
  EXPECT_EQ(p.TimeUsed, 0);
  ASSERT_NE(p.TieredTimes, nullptr);
  EXPECT_NE(p.TieredTimes, oldTimes);
  EXPECT_EQ(item.SoFCollection.Count(), 0);
  EXPECT_EQ(item.SoFResultCollection.Count(), 0);
  ASSERT_EQ(item.PortInfoCollection.Count(), 2);
  EXPECT_EQ(item.PortInfoCollection.GetItem(1).FDateTimeInfoRec.Text, "Hoses off");
  ASSERT_EQ(item.TieredDemurrageRates.GetCount(), 1);
  EXPECT_EQ(item.TieredDemurrageRates.GetItem(0).Rate, EmptyReal);
}

TEST_F(PortCollectionTest, ClearDataWithEmptyTextListsLeavesTextsEmpty) {
  TPortRec& p = Calc.Ports.GetItem(0).PortData;
  p.LayTimeCountFrom.Text = "old";
  Calc.Ports.GetItem(0).ClearData();
  // With empty template lists, the old texts are dropped rather than kept.
  EXPECT_EQ(p.LayTimeCountFrom.Text, "");
  EXPECT_EQ(p.LayTimeOpCompleted.Text, "");
}

TEST_F(PortCollectionTest, AssignCopiesEverythingButTheTiers) {
  TPortItem& source = Calc.Ports.GetItem(0);
  source.PortData.PortName = "Tubarao";
  source.PortData.TimeUsed = 4000;
  source.PortData.TieredTimes->AddToTier(0, 1440);
  source.SoFCollection.Add().SetRemark("Waiting for berth");
  source.SoFResultCollection.Add().SetResMinsToCount(75);
  source.PortInfoCollection.Add().FDateTimeInfoRec = {Day, 600, "Berthed"};
  source.TieredDemurrageRates.Add().Rate = 20000;

  TPortItem& target = Calc.Ports.Add();
  // SetItem copies the source into the existing item at index 1, so the reference taken from Add
  // sees the new values.
  Calc.Ports.SetItem(1, source);
  EXPECT_EQ(target.PortData.PortName, "Tubarao");
  EXPECT_EQ(target.PortData.TimeUsed, 4000);
  ASSERT_EQ(target.SoFCollection.Count(), 1);
  EXPECT_EQ(target.SoFCollection.GetItem(0).Remark(), "Waiting for berth");
  ASSERT_EQ(target.SoFResultCollection.Count(), 1);
  EXPECT_EQ(target.SoFResultCollection.GetItem(0).ResMinsToCount(), 75);
  ASSERT_EQ(target.PortInfoCollection.Count(), 1);
  EXPECT_EQ(target.PortInfoCollection.GetItem(0).FDateTimeInfoRec.Text, "Berthed");
  EXPECT_EQ(target.TieredDemurrageRates.GetCount(), 1);

  // The allocation is copied, not shared: pricing the copy leaves the original alone.
  ASSERT_NE(target.PortData.TieredTimes, source.PortData.TieredTimes);
  EXPECT_EQ(target.PortData.TieredTimes->GetMinutesAllocatedToTier(0), 1440);
  target.PortData.TieredTimes->Clear();
  EXPECT_EQ(source.PortData.TieredTimes->GetMinutesAllocatedToTier(0), 1440);
}

TEST_F(PortCollectionTest, ItemsKeepTheirAddressWhenPortsAreInserted) {
  TPortItem& first = Calc.Ports.GetItem(0);
  // Insert puts a new port at index 0 and shifts the old one to index 1 without moving it, so
  // references taken earlier stay valid.
  Calc.Ports.Insert(0).PortData.PortName = "new first";
  EXPECT_EQ(&Calc.Ports.GetItem(1), &first);
  EXPECT_EQ(Calc.Ports.GetItem(0).PortData.PortName, "new first");
}

} // namespace
} // namespace laytime
