/*
 * Tests the builders of the calculation-mode and port-mode texts, the sums of net demurrage and
 * despatch, and the formatting helpers for figures. The mode tests run tables of cases, each
 * against a freshly built voyage. The net-amount tests use a TCalculation built from default
 * settings. The figure tests format through a German locale with a fixed clock, so the separators
 * and results do not depend on the machine.
 */
#include "report/ResultTexts.h"

#include "core/Clock.h"
#include "core/Locale.h"
#include "model/TCalculation.h"
#include "report/FigureTexts.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

// One row per mode. AlwaysOnDemurrage chooses the closing clause, and DespatchDisabled can shorten
// the text.
struct TModeTextCase {
  const char* Name;
  TPortMode Mode;
  bool DespatchDisabled;
  bool AlwaysOnDemurrage;
  const char* Expected;
};

TEST(ResultTextsTest, CalculationModeText) {
  const TModeTextCase cases[] = {
      {"non reversible", TPortMode::NonReversible, false, true,
       "Non reversible; Once on demurrage, always on demurrage"},
      {"loading reversible", TPortMode::LoadingReversible, false, true,
       "Loading ports: Reversible, All time saved; Discharging ports: non reversible; Once on "
       "demurrage, always on demurrage"},
      {"discharging reversible", TPortMode::DischargingReversible, false, false,
       "Loading ports: non reversible; Discharging ports: reversible, Working time saved; Not "
       "always on demurrage"},
      {"both groups", TPortMode::LoadDischReversible, false, true,
       "Loading ports: Reversible, All time saved; Discharging ports: reversible, Working time "
       "saved; Once on demurrage, always on demurrage"},
      {"all reversible, despatch disabled", TPortMode::AllReversible, true, false,
       "All ports reversible; Not always on demurrage"},
      {"all reversible, clause undefined", TPortMode::AllReversible, false, true,
       "All ports reversibleERROR: DespMode undefined; Once on demurrage, always on demurrage"},
      {"averaged", TPortMode::AllAverage, false, true,
       "Averaged; Once on demurrage, always on demurrage"},
      {"undefined", TPortMode::Undef_PortMode, false, false,
       "ERROR: undefined calculation mode, contact Quillmark; Not always on demurrage"},
  };
  // Every case sets saved time for the loading group, working time for the discharging group and
  // an undefined all-ports clause. That is why the all-reversible case with despatch enabled
  // prints the undefined-clause text.
  for (const TModeTextCase& c : cases) {
    TVoyageRec voyage;
    voyage.PortMode = c.Mode;
    voyage.DespatchDisabled = c.DespatchDisabled;
    voyage.AlwaysOnDemurrage = c.AlwaysOnDemurrage;
    voyage.DespatchModeLoading = TCalcDespatch::calcSavedtime;
    voyage.DespatchModeDischarging = TCalcDespatch::calcWorktime;
    voyage.DespatchModeAllPorts = TCalcDespatch::calcUndef;
    EXPECT_EQ(CalculationModeText(voyage), c.Expected) << c.Name;
  }
}

// One row per combination of port operation and mode. The port's own despatch clause depends on
// whether the port loads.
struct TPortTextCase {
  const char* Name;
  TPortMode Mode;
  bool Loading;
  bool Discharging;
  bool DespatchDisabled;
  const char* Expected;
};

TEST(ResultTextsTest, PortModeText) {
  const TPortTextCase cases[] = {
      {"non reversible, own clause", TPortMode::NonReversible, true, false, false,
       "Non reversible; Counting working time saved"},
      {"discharging port of loading reversible", TPortMode::LoadingReversible, false, true, false,
       "Non reversible; Counting all time saved"},
      {"loading port of loading reversible", TPortMode::LoadingReversible, true, false, false,
       "Reversible against other load ports; Counting all time saved"},
      {"discharging port of discharging reversible", TPortMode::DischargingReversible, false, true,
       false, "Reversible against other discharge ports; Counting working time saved"},
      {"port loading and discharging, both groups", TPortMode::LoadDischReversible, true, true,
       false, "Reversible against other load ports; Counting all time saved"},
      {"discharging port, both groups", TPortMode::LoadDischReversible, false, true, false,
       "Reversible against other discharge ports; Counting working time saved"},
      {"all reversible, despatch disabled", TPortMode::AllReversible, true, false, true,
       "Reversible"},
      {"averaged", TPortMode::AllAverage, false, true, false, "Averaged; Counting all time saved"},
      {"undefined", TPortMode::Undef_PortMode, false, true, false,
       "PORTMODE ERROR: undefined calculation mode, contact Quillmark; Counting working time "
       "saved"},
  };
  // Loading ports count working time and other ports count saved time. The expectations show that
  // non-reversible and averaged ports use their own clause, while ports of a reversible group use
  // that group's clause.
  for (const TPortTextCase& c : cases) {
    TVoyageRec voyage;
    voyage.PortMode = c.Mode;
    voyage.DespatchDisabled = c.DespatchDisabled;
    voyage.DespatchModeLoading = TCalcDespatch::calcSavedtime;
    voyage.DespatchModeDischarging = TCalcDespatch::calcWorktime;
    voyage.DespatchModeAllPorts = TCalcDespatch::calcWorktime;
    TPortRec port;
    port.OpLoading = c.Loading;
    port.OpDischarging = c.Discharging;
    port.PortDespatchMode = c.Loading ? TCalcDespatch::calcWorktime : TCalcDespatch::calcSavedtime;
    EXPECT_EQ(PortModeText(voyage, port), c.Expected) << c.Name;
  }
}

// Net demurrage is the loading group's demurrage minus its commission, 1000 - 25 = 975. Despatch
// comes from the discharging group. The all-ports fields are ignored in this mode.
TEST(ResultTextsTest, NetAmountsOfTheGroupsAreAddedInPartlyReversibleModes) {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  TVoyageRec& voyage = calculation.Voyage;
  voyage.PortMode = TPortMode::LoadDischReversible;
  voyage.DemurrageLoading = 1000.0;
  voyage.CommissionLoading = 25.0;
  voyage.DespatchDischarging = 300.0;
  voyage.DemurrageAllPorts = 99999.0; // not read in this mode
  const TNetAmounts net = GetNetAmounts(calculation);
  EXPECT_DOUBLE_EQ(net.DemurrageNet, 975.0);
  EXPECT_DOUBLE_EQ(net.Despatch, 300.0);
}

// EmptyReal amounts count as zero, so 500 - 0 = 500 and despatch is 0. An undefined mode reads no
// group at all and yields zero demurrage.
TEST(ResultTextsTest, NetAmountsReadEmptyAmountsAsZero) {
  const TProgramSettings settings;
  TCalculation calculation(settings);
  TVoyageRec& voyage = calculation.Voyage;
  voyage.PortMode = TPortMode::AllAverage;
  voyage.DemurrageAllPorts = 500.0;
  voyage.CommissionAllPorts = EmptyReal;
  voyage.DespatchAllPorts = EmptyReal;
  const TNetAmounts net = GetNetAmounts(calculation);
  EXPECT_DOUBLE_EQ(net.DemurrageNet, 500.0);
  EXPECT_DOUBLE_EQ(net.Despatch, 0.0);

  voyage.PortMode = TPortMode::Undef_PortMode;
  EXPECT_DOUBLE_EQ(GetNetAmounts(calculation).DemurrageNet, 0.0);
}

} // namespace
} // namespace laytime

namespace laytime {
namespace {

// 3 × 1440 + 360 = 4680 minutes. With a days output this splits into 3 days and 06:00. Without
// one, all of it goes to hours: 4680 / 60 = 78:00. For -90 the sign goes on the days part, "-0",
// and the clock shows 01:30.
TEST(FigureTextsTest, DurationsWithAndWithoutADaysCaption) {
  std::string days;
  std::string time;
  ShowDaysAndTime(3 * 1440 + 360, &days, time);
  EXPECT_EQ(days, "3");
  EXPECT_EQ(time, "06:00");
  ShowDaysAndTime(3 * 1440 + 360, nullptr, time);
  EXPECT_EQ(time, "78:00");
  ShowDaysAndTime(-90, &days, time);
  EXPECT_EQ(days + " " + time, "-0 01:30");
}

// The German locale groups thousands with dots and uses a comma for decimals. Money keeps two
// decimals whatever NumDecimals says, while Quantity uses NumDecimals and prints EmptyReal as
// empty. Both percentage forms use PctDecimals, but only CommissionPct groups thousands.
TEST(FigureTextsTest, FormsOfTheReport) {
  TProgramSettings settings;
  settings.NumDecimals = 1;
  settings.PctDecimals = 3;
  settings.DayDecimals = 2;
  const TFixedClock clock(45371);
  const TFormatContext context{GermanLocale(), 0, clock};
  const TFigureTexts texts(context, settings);
  EXPECT_EQ(texts.Money(1234567.891), "1.234.567,89");
  EXPECT_EQ(texts.Money(Currency(1234.5)), "1.234,50");
  EXPECT_EQ(texts.Quantity(10000.0), "10.000,0");
  EXPECT_EQ(texts.Quantity(EmptyReal), "");
  EXPECT_EQ(texts.CommissionPct(1250.0), "1.250,000");
  EXPECT_EQ(texts.SharePct(1250.0), "1250,000");
  // 1800 minutes is 1.25 days, 30 hours, or 1 day and 06:00.
  EXPECT_EQ(texts.DecimalDays(1800), "1,25");
  EXPECT_EQ(texts.DecimalHours(1800), "30,00");
  EXPECT_EQ(texts.DaysAndClock(1800), "1 d 06:00");
  EXPECT_EQ(texts.RateByUnit(5000.0).Rate, "5.000,00");
  EXPECT_EQ(texts.RateByUnit(5000.0).Unit, "/day =");
  // The unit setting is changed after texts was constructed, and the change shows in the result:
  // 5000 / 24 = 208.33 per hour.
  settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
  EXPECT_EQ(texts.RateByUnit(5000.0).Rate, "208,33");
  EXPECT_EQ(texts.RateByUnit(5000.0).Unit, "/hour =");
  EXPECT_EQ(texts.RateInUnit(EmptyReal), "");
}

} // namespace
} // namespace laytime
