/*
 * Checks the validation run before a laytime calculation, through CanCalculate, VoyageCheck,
 * VoyageErrorMessage and FindingFieldName. The fixture builds a calculation that passes every
 * check, and each test or table row changes one or two fields and expects one finding.
 * CanCalculate returns the first finding as a TCalcFinding and sets Voyage.AllDataValid to match;
 * VoyageCheck returns only the voyage-level error code. The tables hold the exact user texts,
 * codes and focus fields. They also show that an earlier check wins over a later one: loading
 * groups before discharging groups, earlier ports before later ones, older findings before newer
 * ones of the same place.
 */
#include "calc/CanCalculate.h"

#include "model/TCalculation.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace laytime {
namespace {

/// A calculation with one loading and one discharging port, valid in the non-reversible mode;
/// each case changes what it tests.
class CanCalculateTest : public ::testing::Test {
protected:
  // Clears the port list first so the calculation holds exactly two ports: index 0 loads and index
  // 1 discharges. Every table row uses these indices.
  CanCalculateTest() {
    calc.Ports.Clear();
    AddPort("Loadport", true, 1000);
    AddPort("Dischport", false, 1010);
    calc.Voyage.PortMode = TPortMode::NonReversible;
  }

  // Builds a port that passes every port check. 20000 mts at 10000 per day gives a two-day
  // allowance. Laytime runs from minute 600 of the given day to minute 600 three days later, so
  // start and completion are in order.
  void AddPort(const std::string& name, bool loading, TDayNumber day) {
    TPortRec& port = calc.Ports.Add().PortData;
    port.PortName = name;
    port.OpLoading = loading;
    // Exactly one operation is set, so each port belongs to one group only. Group checks look at
    // whether the calculation has a port of that group.
    port.OpDischarging = !loading;
    port.PortLoadUnits = TLoadUnits::load_units_p_day;
    port.PortLoadRate = 10000;
    port.PortDespatchMode = TCalcDespatch::calcWorktime;
    port.PortDemurrageRate = 10000;
    port.PortDespatchRate = 5000;
    port.CargoQuantity = 20000;
    port.LayTimeCountFrom = {day, 600, "start"};
    port.LayTimeOpCompleted = {day + 3, 600, "end"};
  }

  // Writes the same rate into the all-ports, loading and discharging fields, so whichever group
  // the port mode selects reads that rate.
  void SetGroupRates(double demurrage, double despatch) {
    TVoyageRec& v = calc.Voyage;
    v.DemurrageRateAllPorts = v.DemurrageRateLoading = v.DemurrageRateDischarging = demurrage;
    v.DespatchRateAllPorts = v.DespatchRateLoading = v.DespatchRateDischarging = despatch;
  }

  // Declared before calc because calc is built from it. Members are initialised in declaration
  // order, so reversing the two would hand calc an unconstructed settings object. Tests that
  // change settings after construction see the change in the calculation.
  TProgramSettings settings;
  TCalculation calc{settings};
};

// With the non-reversible mode, the group rates are never read, so leaving them unset is still
// valid.
TEST_F(CanCalculateTest, ValidNonReversibleCalculationPasses) {
  const TCalcFinding finding = CanCalculate(calc, TProRataCheck::Check);
  // The streamed message makes a failure print the finding's text.
  EXPECT_TRUE(finding.Valid()) << finding.Message;
  EXPECT_TRUE(calc.Voyage.AllDataValid);
}

// Name becomes the generated test name; DespatchDisabled is applied before the rates so that the
// despatch-disabled finding can win.
struct TVoyageCase {
  const char* Name;
  TPortMode Mode;
  double Demurrage;
  double Despatch;
  bool DespatchDisabled;
  TVoyageError Expected;
};

class VoyageCheckTable : public CanCalculateTest,
                         public ::testing::WithParamInterface<TVoyageCase> {};

TEST_P(VoyageCheckTable, FirstFailingTestDecides) {
  const TVoyageCase& c = GetParam();
  calc.Voyage.PortMode = c.Mode;
  calc.Voyage.DespatchDisabled = c.DespatchDisabled;
  SetGroupRates(c.Demurrage, c.Despatch);
  EXPECT_EQ(VoyageCheck(calc), c.Expected);
}

// Rows show the per-group checks. Demurrage 0 with despatch 100 passes while demurrage 50 is too
// small, so zero is accepted as no rate. A 5.0 despatch rate turns into the despatch-disabled
// finding once despatch is off. With both groups reversible and both wrong, the loading finding is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoyageCheckTable,
    ::testing::Values(TVoyageCase{"Undefined", TPortMode::Undef_PortMode, 100, 100, false,
                                  TVoyageError::vePortModeUndefined},
                      TVoyageCase{"NonReversibleNoCheck", TPortMode::NonReversible, EmptyReal,
                                  EmptyReal, false, TVoyageError::veOK},
                      TVoyageCase{"AllDemurrageMissing", TPortMode::AllReversible, EmptyReal, 100,
                                  false, TVoyageError::veDemurrageRateAllPortsMissing},
                      TVoyageCase{"AllDespatchMissing", TPortMode::AllAverage, 100, EmptyReal,
                                  false, TVoyageError::veDespatchRateAllPortsMissing},
                      TVoyageCase{"AllDespatchTooSmall", TPortMode::AllReversible, 100, 5.0, false,
                                  TVoyageError::veDespatchRateAllPortsTooSmall},
                      TVoyageCase{"AllDespatchDisabled", TPortMode::AllReversible, 100, 5.0, true,
                                  TVoyageError::veDespatchDisabled},
                      TVoyageCase{"AllDemurrageTooSmall", TPortMode::AllReversible, 50, 100, false,
                                  TVoyageError::veDemurrageRateAllPortsTooSmall},
                      TVoyageCase{"ZeroAndHundredPass", TPortMode::AllReversible, 0, 100, false,
                                  TVoyageError::veOK},
                      TVoyageCase{"LoadingTooSmall", TPortMode::LoadingReversible, 50, 100, false,
                                  TVoyageError::veDemurrageRateLoadingTooSmall},
                      TVoyageCase{"DischargingMissing", TPortMode::DischargingReversible, EmptyReal,
                                  100, false, TVoyageError::veDemurrageRateDischargingMissing},
                      TVoyageCase{"BothGroupsLoadingWins", TPortMode::LoadDischReversible, 50, 100,
                                  false, TVoyageError::veDemurrageRateLoadingTooSmall}),
    [](const auto& info) { return std::string(info.param.Name); });

// Empty group load rate means none was given and passes; an explicit 0 is refused.
TEST_F(CanCalculateTest, GroupLoadRateEmptyPassesButZeroFails) {
  calc.Voyage.PortMode = TPortMode::LoadingReversible;
  SetGroupRates(20000, 10000);
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
  calc.Voyage.LoadRateLoading = 0;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veLoadRateLoading);
}

// The fixture never sets LoadUnitsAllPorts, so the all-purpose check fails until a total-time unit
// such as load_days is chosen.
TEST_F(CanCalculateTest, AllPurposeNeedsTotalTimeUnit) {
  calc.Voyage.PortMode = TPortMode::AllReversible;
  SetGroupRates(20000, 10000);
  calc.Voyage.AllPurposeAllPorts = true;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veAllPurposeUnitAllPorts);
  calc.Voyage.LoadUnitsAllPorts = TLoadUnits::load_days;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
}

// Walks the findings one place at a time: each stage clears the earlier fault so the next place's
// finding becomes the first.
TEST_F(CanCalculateTest, FindingsInOrderWithTextAndPlace) {
  // Port 1 gets an undefined saved-time clause, so the finding names port index 1 and the
  // calculation is marked invalid.
  calc.Ports.GetItem(1).PortData.PortDespatchMode = TCalcDespatch::calcUndef;
  TCalcFinding finding = CanCalculate(calc, TProRataCheck::Check);
  EXPECT_EQ(finding.Place, TFindingPlace::Port);
  EXPECT_EQ(finding.Port, 1);
  EXPECT_EQ(finding.Message, "No \"saved time\" clause selected");
  EXPECT_FALSE(calc.Voyage.AllDataValid);

  calc.Ports.GetItem(1).PortData.PortDespatchMode = TCalcDespatch::calcWorktime;
  TSoFLine& line = calc.Ports.GetItem(0).SoFCollection.Add();
  line.SetUntilDate(1001);
  finding = CanCalculate(calc, TProRataCheck::Check);
  EXPECT_EQ(finding.Place, TFindingPlace::StatementOfFacts);
  EXPECT_EQ(finding.Port, 0);
  EXPECT_EQ(finding.Line, 0);
  EXPECT_EQ(finding.Message, "Invalid SoF entry: Until-Time is missing");

  calc.Ports.GetItem(0).SoFCollection.Clear();
  calc.ProRata.Add().ProRataRec.Charterer = "Alpha";
  calc.ProRata.Add().ProRataRec.Remark = "no name";
  // Skip leaves the pro rata entries unchecked, so the same data is valid here and invalid under
  // Check.
  finding = CanCalculate(calc, TProRataCheck::Skip);
  EXPECT_TRUE(finding.Valid());
  finding = CanCalculate(calc, TProRataCheck::Check);
  EXPECT_EQ(finding.Place, TFindingPlace::ProRata);
  EXPECT_EQ(finding.Line, 0);
  EXPECT_EQ(finding.Message, "Invalid ProRata entry: Cargo quantity missing");
}

// Completion sixty days after the start gives no finding and no warning.
TEST_F(CanCalculateTest, LongPortTimeIsAcceptedQuietly) {
  calc.Ports.GetItem(0).PortData.LayTimeOpCompleted.Date = 1000 + 60;
  EXPECT_TRUE(CanCalculate(calc, TProRataCheck::Check).Valid());
}

TEST_F(CanCalculateTest, ProRataOnTimeNeedsNonReversible) {
  // The program setting is changed after calc was built; the finding shows the calculation reads
  // it at check time.
  settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
  calc.Voyage.PortMode = TPortMode::AllReversible;
  SetGroupRates(20000, 10000);
  const TCalcFinding finding = CanCalculate(calc, TProRataCheck::Check);
  EXPECT_EQ(finding.Place, TFindingPlace::Voyage);
  EXPECT_EQ(finding.Message,
            "Port calculation mode should be set to Non reversible when using Pro rata on time");
  // Code 21 is the position of this finding in the VoyageTexts table. A voyage finding has no port
  // (-1), and its focus is the charter-party page rather than a single field.
  EXPECT_EQ(finding.Code, 21);
  EXPECT_EQ(finding.Field, TFindingField::CPDetailsPage);
  EXPECT_EQ(finding.Port, -1);
  EXPECT_FALSE(finding.Warning);
}

// Pairs an error code with the exact message the user sees.
struct TVoyageText {
  TVoyageError Code;
  const char* Text;
};

// Every finding with the exact text the user sees.
const TVoyageText VoyageTexts[] = {
    {TVoyageError::veOK, "OK"},
    {TVoyageError::vePortModeUndefined, "Port calculation mode undefined."},
    {TVoyageError::veDemurrageRateAllPortsMissing,
     "Demurrage rate (for all ports) missing or invalid"},
    {TVoyageError::veDespatchRateAllPortsMissing,
     "Despatch rate (for all ports) missing or invalid"},
    {TVoyageError::veDemurrageRateAllPortsTooSmall,
     "Demurrage rate (for all ports) too small, please enter a valid rate per day"},
    {TVoyageError::veDespatchRateAllPortsTooSmall,
     "Despatch rate (for all ports) too small, please enter a valid rate per day"},
    {TVoyageError::veDemurrageRateLoadingMissing,
     "Demurrage rate for loading ports missing or invalid"},
    {TVoyageError::veDespatchRateLoadingMissing,
     "Despatch rate for loading ports missing or invalid"},
    {TVoyageError::veDemurrageRateLoadingTooSmall,
     "Demurrage rate for loading ports too small, please enter a valid rate per day"},
    {TVoyageError::veDespatchRateLoadingTooSmall,
     "Despatch rate for loading ports too small, please enter a valid rate per day"},
    {TVoyageError::veDemurrageRateDischargingMissing,
     "Demurrage rate for discharging ports missing or invalid"},
    {TVoyageError::veDespatchRateDischargingMissing,
     "Despatch rate for discharging ports missing or invalid"},
    {TVoyageError::veDemurrageRateDischargingTooSmall,
     "Demurrage rate for discharging ports too small, please enter a valid rate per day"},
    {TVoyageError::veDespatchRateDischargingTooSmall,
     "Despatch rate for discharging ports too small, please enter a valid rate per day"},
    {TVoyageError::veAllPurposeUnitAllPorts, "All purpose time used: Load/Disch. unit invalid, "
                                             "please enter total days or hours for Time allowance"},
    {TVoyageError::veAllPurposeUnitLoading,
     "All purpose time used: Load unit invalid for load port(s), please enter total days or hours "
     "for Time allowance"},
    {TVoyageError::veAllPurposeUnitDischarging,
     "All purpose time used: Discharge unit invalid for discharge port(s), please enter total days "
     "or for hours Time allowance"},
    {TVoyageError::veLoadRateAllPorts, "Load/Discharge rate invalid"},
    {TVoyageError::veLoadRateLoading, "Load rate invalid for load port(s)"},
    {TVoyageError::veLoadRateDischarging, "Discharge rate invalid for discharge port(s)"},
    {TVoyageError::veDespatchDisabled, "A despatch rate is specified but will be ignored because "
                                       "despatch calculation is disabled. Check configuration."},
    {TVoyageError::veProRataOnTimeNeedsNonReversible,
     "Port calculation mode should be set to Non reversible when using Pro rata on time"},
    {TVoyageError::veUnused22, ""},
    {TVoyageError::veHintProRataCalcMethod,
     "This ZQL file was made in combination with a different Pro Rata Calculation method"},
    {TVoyageError::veHintProRataRoundingMethod,
     "This ZQL file was made in combination with a different Pro Rata Rounding method"},
    {TVoyageError::veHintDemurrageRateUnit,
     "This ZQL file was made in combination with a different Demurrage Rate unit"},
    {TVoyageError::veCommissionAllPortsInvalid, "Commission percentage (for all ports) invalid"},
    {TVoyageError::veCommissionLoadingInvalid, "Commission percentage for loading ports invalid"},
    {TVoyageError::veCommissionDischargingInvalid,
     "Commission percentage for discharging ports invalid"},
    {TVoyageError::veAddAllowanceAllPortsInvalid,
     "Additional time allowance (for all ports) invalid"},
    {TVoyageError::veAddAllowanceLoadingInvalid,
     "Additional time allowance for loading ports invalid"},
    {TVoyageError::veAddAllowanceDischargingInvalid,
     "Additional time allowance for discharging ports invalid"},
};

// Each listed code must map to its exact text. The code is streamed as a number so a failure names
// which entry broke.
TEST(VoyageErrorMessageTest, EveryFindingHasItsExactText) {
  for (const TVoyageText& expected : VoyageTexts)
    EXPECT_EQ(VoyageErrorMessage(expected.Code), expected.Text) << static_cast<int>(expected.Code);
  // 32 lies past the codes listed above; VoyageErrorMessage gives an empty text for it rather than
  // failing.
  EXPECT_EQ(VoyageErrorMessage(static_cast<TVoyageError>(32)), "");
}

// Starts from a valid all-reversible setup, so each later change is the only cause of its finding.
TEST_F(CanCalculateTest, AllReversibleRefusesANegativeLoadRateButNotTheEmptyOne) {
  calc.Voyage.PortMode = TPortMode::AllReversible;
  SetGroupRates(20000, 10000);
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
  // A negative load rate is refused while the untouched empty rate passed just before.
  calc.Voyage.LoadRateAllPorts = -5;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veLoadRateAllPorts);
  // Averaged ports do not check the load rate at all.
  calc.Voyage.PortMode = TPortMode::AllAverage;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
  // The unit of an all-purpose allowance is tested before the load rate.
  calc.Voyage.PortMode = TPortMode::AllReversible;
  calc.Voyage.AllPurposeAllPorts = true;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veAllPurposeUnitAllPorts);
}

// In the loading-and-discharging mode, both groups are checked. The discharging finding stands
// until the loading group fails too.
TEST_F(CanCalculateTest,
       LoadingAndDischargingReversibleKeepsTheDischargingFindingWhenLoadingPasses) {
  calc.Voyage.PortMode = TPortMode::LoadDischReversible;
  SetGroupRates(20000, 10000);
  calc.Voyage.DespatchRateDischarging = EmptyReal;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veDespatchRateDischargingMissing);
  // The loading group's load-rate finding replaces the discharging despatch finding, so the
  // loading group is checked first.
  calc.Voyage.LoadRateLoading = 0;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veLoadRateLoading);
  // A group without a port of its own is not checked.
  calc.Ports.GetItem(0).PortData.OpLoading = false;
  calc.Ports.GetItem(0).PortData.OpDischarging = true;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veDespatchRateDischargingMissing);
  calc.Voyage.PortMode = TPortMode::LoadingReversible;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
}

// Demurrage 50 would be too small, yet the despatch-disabled finding comes out, so it is tested
// before the demurrage size.
TEST_F(CanCalculateTest, GroupDespatchRateWithDespatchDisabledComesBeforeTooSmallDemurrage) {
  calc.Voyage.PortMode = TPortMode::DischargingReversible;
  calc.Voyage.DespatchDisabled = true;
  // With despatch off, a given despatch rate of 5000 is what raises the finding.
  SetGroupRates(50, 5000);
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veDespatchDisabled);
  // Without despatch a missing or small despatch rate is no finding.
  SetGroupRates(20000, EmptyReal);
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
  SetGroupRates(20000, 0);
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
}

// The voyage finding also appears when pro rata is skipped. It carries neither port nor line, and
// AllDataValid is still cleared.
TEST_F(CanCalculateTest, TheDespatchWarningIsAFindingOfTheQuietValidation) {
  calc.Voyage.PortMode = TPortMode::AllReversible;
  calc.Voyage.DespatchDisabled = true;
  SetGroupRates(20000, 5.0);
  const TCalcFinding finding = CanCalculate(calc, TProRataCheck::Skip);
  EXPECT_EQ(finding.Place, TFindingPlace::Voyage);
  EXPECT_EQ(finding.Message, "A despatch rate is specified but will be ignored because despatch "
                             "calculation is disabled. Check configuration.");
  EXPECT_EQ(finding.Port, -1);
  EXPECT_EQ(finding.Line, -1);
  EXPECT_FALSE(calc.Voyage.AllDataValid);
}

// Only calc.Voyage.DespatchDisabled decides whether an empty despatch rate is missing. The
// template default is set opposite in each half to show it is ignored.
TEST_F(CanCalculateTest, TheVoyageCheckReadsTheCalculationsOwnDespatchSwitch) {
  calc.Voyage.PortMode = TPortMode::AllReversible;
  SetGroupRates(20000, EmptyReal);
  // Despatch on in the calculation, off in the template: the empty group despatch rate would
  // silently pay no despatch.
  calc.TemplateSettings.DefaultDespatchDisabled = true;
  calc.Voyage.DespatchDisabled = false;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veDespatchRateAllPortsMissing);
  // Despatch off in the calculation, on in the template: nothing is missing.
  calc.TemplateSettings.DefaultDespatchDisabled = false;
  calc.Voyage.DespatchDisabled = true;
  EXPECT_EQ(VoyageCheck(calc), TVoyageError::veOK);
  EXPECT_TRUE(CanCalculate(calc, TProRataCheck::Check).Valid());
}

// NaN and infinity stand for values no valid field may hold; the rows expect them refused just
// like empty or zero.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

/// One finding of the quiet validation with everything the window and the tool need of it.
struct TFindingCase {
  const char* Name;
  // Mutates the valid fixture into the state the row tests; the remaining fields give the full
  // expected finding.
  std::function<void(TCalculation&)> Change;
  TFindingPlace Place;
  int Code;
  const char* Message;
  int Port;
  int Line;
  TFindingField Field;
  bool Warning;
};

// Lets gtest print a row by its name instead of dumping the struct, which holds a std::function.
void PrintTo(const TFindingCase& c, std::ostream* os) {
  *os << c.Name;
}

class QuietFindings : public CanCalculateTest,
                      public ::testing::WithParamInterface<TFindingCase> {};

// Every field of the finding is compared, so a row fixes text, code, place, port, line, focus
// field and warning flag together.
TEST_P(QuietFindings, CarryTextPlaceAndField) {
  const TFindingCase& c = GetParam();
  c.Change(calc);
  const TCalcFinding finding = CanCalculate(calc, TProRataCheck::Check);
  EXPECT_EQ(finding.Place, c.Place);
  EXPECT_EQ(finding.Code, c.Code);
  EXPECT_EQ(finding.Message, c.Message);
  EXPECT_EQ(finding.Port, c.Port);
  EXPECT_EQ(finding.Line, c.Line);
  EXPECT_EQ(finding.Field, c.Field);
  EXPECT_EQ(finding.Warning, c.Warning);
  // Any finding, warnings included, leaves AllDataValid false; only the empty finding sets it.
  EXPECT_EQ(calc.Voyage.AllDataValid, c.Place == TFindingPlace::None);
}

TPortRec& PortOf(TCalculation& calc, int index) {
  return calc.Ports.GetItem(index).PortData;
}

// Sets the mode and fills every group rate with valid values (20000 demurrage, 10000 despatch), so
// only the row's own change can fail.
void Mode(TCalculation& calc, TPortMode mode) {
  TVoyageRec& v = calc.Voyage;
  v.PortMode = mode;
  v.DemurrageRateAllPorts = v.DemurrageRateLoading = v.DemurrageRateDischarging = 20000;
  v.DespatchRateAllPorts = v.DespatchRateLoading = v.DespatchRateDischarging = 10000;
}

// Appends a complete line at 100 %. The display string is set as well as the number, because the
// percentage check reads the display string.
void AddLine(TCalculation& calc, int port, TDayNumber day, int minute, TFactCode condition) {
  TSoFLine& line = calc.Ports.GetItem(port).SoFCollection.Add();
  line.SetUntilDate(day);
  line.SetUntilTime(static_cast<TMinuteOfDay>(minute));
  line.SetCondition(condition);
  line.SetPct(100);
  line.SetPctDisplayString("100.00");
}

/// A second partner beside a complete first one.
TProRataItem& AddPartners(TCalculation& calc) {
  TProRataItem& first = calc.ProRata.Add();
  first.ProRataRec.Charterer = "Alpha";
  first.ProRataRec.Quantity = 12000;
  TProRataItem& second = calc.ProRata.Add();
  second.ProRataRec.Charterer = "Beta";
  second.ProRataRec.Quantity = 8000;
  return second;
}

using C = TCalculation;
using FP = TFindingPlace;
using FF = TFindingField;
// Named constants keep the long rows short; they equal FP::Port and FP::Voyage.
constexpr FP PortPlace = FP::Port;
constexpr FP VoyagePlace = FP::Voyage;

// Rows are grouped by place. Each row changes the valid fixture and states the single finding
// CanCalculate must return first. Rows expecting FP::None show changes that must not raise
// anything.
const TFindingCase FindingCases[] = {
    {"Valid", [](C&) {}, FP::None, 0, "", -1, -1, FF::None, false},
    // The new port findings.
    {"CompletionBeforeTheStart",
     [](C& c) {
       // Port 1 counts from minute 600 of its day; completion at minute 540 on the same day is
       // earlier, giving code 31 at port 1.
       PortOf(c, 1).LayTimeOpCompleted = {1010, 540, "end"};
     },
     PortPlace, 31, "Laytime counting ends before it begins", 1, -1, FF::CompletionDate, false},
    {"Commission500", [](C& c) { PortOf(c, 0).PortCommissionPct = 500; }, PortPlace, 32,
     "Commission percentage invalid", 0, -1, FF::Commission, false},
    {"NegativeTier",
     [](C& c) {
       PortOf(c, 1).UseTieredDemurrage = true;
       // Tiers derived from a negative base rate are refused; the focus goes to the tiers button,
       // not a rate field.
       c.Ports.GetItem(1).TieredDemurrageRates.DefaultsFrom(-22500);
     },
     PortPlace, 33, "Tiered demurrage rates invalid", 1, -1, FF::TiersButton, false},
    {"AdditionalDaysNegative", [](C& c) { PortOf(c, 0).PortAddAllowanceDays = -5; }, PortPlace, 34,
     "Additional time allowance invalid", 0, -1, FF::AddAllowanceDays, false},
    {"AdditionalTimeOf5000Minutes", [](C& c) { PortOf(c, 1).PortAddAllowanceTime = 5000; },
     PortPlace, 34, "Additional time allowance invalid", 1, -1, FF::AddAllowanceTime, false},
    // Old findings for impossible values.
    {"RatePerUnitEmpty", [](C& c) { PortOf(c, 1).PortLoadRate = EmptyReal; }, PortPlace, 11,
     "Loading rate rsp. time allowed for this port missing", 1, -1, FF::LoadRate, false},
    {"RatePerUnitZero", [](C& c) { PortOf(c, 0).PortLoadRate = 0; }, PortPlace, 11,
     "Loading rate rsp. time allowed for this port missing", 0, -1, FF::LoadRate, false},
    {"RatePerUnitInfinite", [](C& c) { PortOf(c, 1).PortLoadRate = Inf; }, PortPlace, 11,
     "Loading rate rsp. time allowed for this port missing", 1, -1, FF::LoadRate, false},
    {"RatePerUnitNotANumber", [](C& c) { PortOf(c, 0).PortLoadRate = NaN; }, PortPlace, 11,
     "Loading rate rsp. time allowed for this port missing", 0, -1, FF::LoadRate, false},
    {"QuantityZero", [](C& c) { PortOf(c, 0).CargoQuantity = 0; }, PortPlace, 10,
     "Cargo quantity for this port missing or possibly invalid Loading/Discharging rate "
     "definition",
     0, -1, FF::CargoQuantity, false},
    {"DemurrageNotANumber", [](C& c) { PortOf(c, 0).PortDemurrageRate = NaN; }, PortPlace, 19,
     "Demurrage rate missing", 0, -1, FF::DemurrageRate, false},
    {"CountTimeOf2000Minutes", [](C& c) { PortOf(c, 1).LayTimeCountFrom.Time = 2000; }, PortPlace,
     15, "Time at which lay time counting begins is required to calculate", 1, -1, FF::StartTime,
     false},
    {"PooledDemurrageTooSmallIsAWarning",
     [](C& c) {
       // The port's own demurrage rate of 50 is only a warning in the pooled all-reversible mode,
       // with Warning true.
       Mode(c, TPortMode::AllReversible);
       PortOf(c, 1).PortDemurrageRate = 50;
     },
     PortPlace, 21, "Demurrage rate too small, please enter a valid rate per day.", 1, -1,
     FF::DemurrageRate, true},
    // The new voyage findings, each with the port the window makes current.
    {"AllPortsCommissionNegative",
     [](C& c) {
       Mode(c, TPortMode::AllReversible);
       c.Voyage.CommissionPctAllPorts = -1.25;
     },
     VoyagePlace, 26, "Commission percentage (for all ports) invalid", -1, -1, FF::Commission,
     false},
    {"LoadingCommission500",
     [](C& c) {
       // A loading-group finding focuses port 0, the first loading port. A discharging-group
       // finding focuses port 1, and an all-ports finding has no port (-1).
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.CommissionPctLoading = 500;
     },
     VoyagePlace, 27, "Commission percentage for loading ports invalid", 0, -1, FF::Commission,
     false},
    {"DischargingCommissionNotANumber",
     [](C& c) {
       Mode(c, TPortMode::DischargingReversible);
       c.Voyage.CommissionPctDischarging = NaN;
     },
     VoyagePlace, 28, "Commission percentage for discharging ports invalid", 1, -1, FF::Commission,
     false},
    {"AllPortsAdditionalDaysNegative",
     [](C& c) {
       Mode(c, TPortMode::AllReversible);
       c.Voyage.AllPurposeAllPorts = true;
       c.Voyage.LoadUnitsAllPorts = TLoadUnits::load_days;
       c.Voyage.LoadRateAllPorts = 6;
       c.Voyage.AddAllowanceDaysAllPorts = -5;
     },
     VoyagePlace, 29, "Additional time allowance (for all ports) invalid", -1, -1,
     FF::AddAllowanceDays, false},
    {"LoadingAdditionalTimeOf5000Minutes",
     [](C& c) {
       // The additional allowance of a group is read only with all-purpose time. The unit and load
       // rate are made valid so the 5000-minute allowance is the first fault.
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.AllPurposeLoading = true;
       c.Voyage.LoadUnitsLoading = TLoadUnits::load_hours;
       c.Voyage.LoadRateLoading = 72;
       c.Voyage.AddAllowanceTimeLoading = 5000;
     },
     VoyagePlace, 30, "Additional time allowance for loading ports invalid", 0, -1,
     FF::AddAllowanceTime, false},
    // Without all-purpose time the group's additional allowance is not read.
    {"LoadingAdditionalTimeWithoutAllPurpose",
     [](C& c) {
       // The same 5000 minutes pass when all-purpose time is off, because the field is not read.
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.AddAllowanceTimeLoading = 5000;
     },
     FP::None, 0, "", -1, -1, FF::None, false},
    {"DischargingAdditionalDaysNegative",
     [](C& c) {
       Mode(c, TPortMode::DischargingReversible);
       c.Voyage.AllPurposeDischarging = true;
       c.Voyage.LoadUnitsDischarging = TLoadUnits::load_days;
       c.Voyage.LoadRateDischarging = 3;
       c.Voyage.AddAllowanceDaysDischarging = -1;
     },
     VoyagePlace, 31, "Additional time allowance for discharging ports invalid", 1, -1,
     FF::AddAllowanceDays, false},
    {"DischargingDemurrageInfinite",
     [](C& c) {
       Mode(c, TPortMode::DischargingReversible);
       c.Voyage.DemurrageRateDischarging = Inf;
     },
     VoyagePlace, 10, "Demurrage rate for discharging ports missing or invalid", 1, -1,
     FF::DemurrageRate, false},
    {"AllPortsLoadRateNotANumber",
     [](C& c) {
       Mode(c, TPortMode::AllReversible);
       c.Voyage.LoadRateAllPorts = NaN;
     },
     VoyagePlace, 17, "Load/Discharge rate invalid", -1, -1, FF::LoadRate, false},
    // The focus of the older voyage findings.
    {"ModeUndefined", [](C& c) { c.Voyage.PortMode = TPortMode::Undef_PortMode; }, VoyagePlace, 1,
     "Port calculation mode undefined.", -1, -1, FF::ReversibleButton, false},
    {"LoadingDespatchMissing",
     [](C& c) {
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.DespatchRateLoading = EmptyReal;
     },
     VoyagePlace, 7, "Despatch rate for loading ports missing or invalid", 0, -1, FF::DespatchRate,
     false},
    {"DischargingUnitNotATotalTime",
     [](C& c) {
       Mode(c, TPortMode::DischargingReversible);
       c.Voyage.AllPurposeDischarging = true;
     },
     VoyagePlace, 16,
     "All purpose time used: Discharge unit invalid for discharge port(s), please enter total "
     "days or for hours Time allowance",
     1, -1, FF::LoadUnits, false},
    {"LoadingDemurrageTooSmallShowsThePage",
     [](C& c) {
       // Unlike the missing-rate rows, a too-small group rate has no port (-1) and focuses the
       // port details page.
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.DemurrageRateLoading = 50;
     },
     VoyagePlace, 8,
     "Demurrage rate for loading ports too small, please enter a valid rate per day", -1, -1,
     FF::PortDetailsPage, false},
    {"DespatchWhileDisabledIsAWarning",
     [](C& c) {
       Mode(c, TPortMode::AllReversible);
       c.Voyage.DespatchDisabled = true;
     },
     VoyagePlace, 20,
     "A despatch rate is specified but will be ignored because despatch calculation is disabled. "
     "Check configuration.",
     -1, -1, FF::PortDetailsPage, true},
    // The precedence of the new findings: after the older ones of the same place.
    {"LoadingDemurrageMissingBeforeItsCommission",
     [](C& c) {
       // The missing demurrage rate (code 6) is reported before the loading commission of 500
       // (code 27): older checks of a group run first.
       Mode(c, TPortMode::LoadingReversible);
       c.Voyage.DemurrageRateLoading = EmptyReal;
       c.Voyage.CommissionPctLoading = 500;
     },
     VoyagePlace, 6, "Demurrage rate for loading ports missing or invalid", 0, -1,
     FF::DemurrageRate, false},
    {"LoadingCommissionReplacesADischargingFinding",
     [](C& c) {
       // A newer loading finding still beats an older discharging one: the group order outranks
       // the age of the check.
       Mode(c, TPortMode::LoadDischReversible);
       c.Voyage.DemurrageRateDischarging = EmptyReal;
       c.Voyage.CommissionPctLoading = 500;
     },
     VoyagePlace, 27, "Commission percentage for loading ports invalid", 0, -1, FF::Commission,
     false},
    {"ShexBeforeTheCompletionBeforeTheStart",
     [](C& c) {
       // Port 0 has both a broken SHEX end and completion before start; the SHEX finding (code 2)
       // comes first.
       PortOf(c, 0).LayTimeOpCompleted = {999, 600, "end"};
       PortOf(c, 0).ShexEndTime = 480;
     },
     PortPlace, 2, "SHEX description incomplete or invalid", 0, -1, FF::ShexStartDay, false},
    {"AnEarlierPortBeforeALaterOne",
     [](C& c) {
       // Both ports have a fault, and port 0's finding is returned although port 1's was set
       // first.
       PortOf(c, 1).PortCommissionPct = 500;
       PortOf(c, 0).LayTimeOpCompleted = {999, 600, "end"};
     },
     PortPlace, 31, "Laytime counting ends before it begins", 0, -1, FF::CompletionDate, false},
    // Statement of facts.
    {"UntilTimeOf1500Minutes", [](C& c) { AddLine(c, 1, 1011, 1500, TFactCode::full_tfact); },
     FP::StatementOfFacts, 5, "Invalid SoF entry: Until-Time is missing", 1, 0, FF::SoFUntilTime,
     false},
    {"DetentionWhereTheCQDFlagHasNoEffect",
     [](C& c) {
       Mode(c, TPortMode::AllReversible);
       PortOf(c, 0).PortCalcCQD = true;
       AddLine(c, 0, 1001, 600, TFactCode::full_tfact);
       AddLine(c, 0, 1002, 600, TFactCode::FullDetention_tfact);
     },
     FP::StatementOfFacts, 12, "Invalid SoF entry: Condition is invalid for this port", 0, 1,
     FF::SoFCondition, false},
    {"DetentionAtACQDPort",
     [](C& c) {
       // In the fixture's non-reversible mode, the CQD flag holds, and the same detention
       // condition passes.
       PortOf(c, 0).PortCalcCQD = true;
       AddLine(c, 0, 1001, 600, TFactCode::FullDetention_tfact);
     },
     FP::None, 0, "", -1, -1, FF::None, false},
    {"PercentageEmpty",
     [](C& c) {
       AddLine(c, 0, 1001, 600, TFactCode::full_tfact);
       // Only the display string is cleared; the numeric 100 % stays, yet the line is refused.
       c.Ports.GetItem(0).SoFCollection.GetItem(0).SetPctDisplayString("");
     },
     FP::StatementOfFacts, 7,
     "Invalid SoF entry: Percent of time to count is missing. For this condition you must "
     "specify the precentage of time to count.",
     0, 0, FF::SoFPercentage, false},
    // Pro rata.
    {"PartnerQuantityNotANumber", [](C& c) { AddPartners(c).ProRataRec.Quantity = NaN; },
     FP::ProRata, 3, "Invalid ProRata entry: Invalid cargo quantity", -1, 1, FF::ProRataQuantity,
     false},
    {"PartnerQuantityAtOnePortNotANumber",
     [](C& c) {
       // With pro rata per port, a finding in a partner's port details names that port (1) as well
       // as the partner line (1).
       c.Voyage.ProRataPerPort = true;
       AddPartners(c).GetPortDetails(1).SetQuantity(Inf);
     },
     FP::ProRata, 3, "Invalid ProRata entry: Invalid cargo quantity", 1, 1, FF::ProRataQuantity,
     false},
    {"PartnerWithoutNameIsAWarning", [](C& c) { AddPartners(c).ProRataRec.Charterer = " "; },
     FP::ProRata, 2, "Invalid ProRata entry: Name missing", -1, 1, FF::ProRataName, true},
};

// Each row becomes a test named after its Name field.
INSTANTIATE_TEST_SUITE_P(Cases, QuietFindings, ::testing::ValuesIn(FindingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// FindingFieldName spells the enumerator as written; None and values outside the enumeration give
// an empty text.
TEST(FindingFieldNameTest, IsTheEnumeratorsName) {
  EXPECT_EQ(FindingFieldName(TFindingField::None), "");
  EXPECT_EQ(FindingFieldName(TFindingField::CompletionDate), "CompletionDate");
  EXPECT_EQ(FindingFieldName(TFindingField::TiersButton), "TiersButton");
  EXPECT_EQ(FindingFieldName(TFindingField::ProRataName), "ProRataName");
  EXPECT_EQ(FindingFieldName(static_cast<TFindingField>(200)), "");
}

} // namespace
} // namespace laytime
