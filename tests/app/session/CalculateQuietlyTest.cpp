/*
 * Tests CalculateQuietly on the three-port scenario: a valid run, a port finding, a voyage finding
 * and a long-port-time warning. Each test builds a fresh TScenario from the same text and changes
 * one input. It then calls CalculateQuietly on the scenario's calculation and reads the
 * TCalculationOutcome, checking its status, finding, net amounts and the ports it names as long.
 * FindingText and LongPortTimeWarning turn the finding or a port index into a line of text that
 * starts with the port's number and name.
 */
#include "app/session/CalculateQuietly.h"

#include "../../calc/ScenarioBuilder.h"
#include "app/session/FindingText.h"
#include "model/TPortError.h"

#include <gtest/gtest.h>

namespace laytime {
namespace {

using scenario::TScenario;

// P1 saves 720 minutes (despatch 3,600), P2 loses 1,080 (demurrage 10,800 less 5 % commission
// 540), P3 saves 720 (despatch 3,600): net despatch 7,200 against net demurrage 10,260.
constexpr const char* ThreePorts = R"(
  port "P1" load 10000 at 5000/day dem 14400 des 7200 comm 5 from 2024-03-04 00:00 to 2024-03-05 12:00
  port "P2" load 5000 at 5000/day dem 14400 des 7200 comm 5 from 2024-03-11 00:00 to 2024-03-12 18:00
  port "P3" disch 15000 at 5000/day dem 14400 des 7200 comm 5 from 2024-03-18 00:00 to 2024-03-20 12:00
)";

// The expected nets are the ThreePorts figures added up: despatch 3,600 + 3,600 = 7,200 and
// demurrage 10,800 − 540 = 10,260. With the settings as the scenario leaves them, no port is
// listed as long.
TEST(CalculateQuietlyTest, AValidCalculationGivesItsNetAmountsAsPaid) {
  TScenario s(ThreePorts);
  const TCalculationOutcome outcome = CalculateQuietly(s.Calc, TProRataCheck::Check);
  // ASSERT rather than EXPECT, because the later checks read amounts that only a calculated
  // outcome carries; on failure the finding's message is printed.
  ASSERT_TRUE(outcome.Calculated()) << outcome.Finding.Message;
  EXPECT_TRUE(outcome.Finding.Valid());
  EXPECT_TRUE(outcome.Result.ResultProduced);
  EXPECT_TRUE(s.Calc.Voyage.ResultValid);
  EXPECT_DOUBLE_EQ(outcome.Net.Despatch, 7200.0);
  EXPECT_DOUBLE_EQ(outcome.Net.DemurrageNet, 10260.0);
  EXPECT_TRUE(outcome.LongPortTimes.empty());
}

TEST(CalculateQuietlyTest, AFindingStopsBeforeTheCalculationWithItsPlace) {
  TScenario s(ThreePorts);
  // Rec is 0-based, so Rec(1) is P2. The finding keeps the index 1, while FindingText counts from
  // one and says "Port 2 (P2)".
  s.Rec(1).CargoQuantity = 0.0;
  const TCalculationOutcome outcome = CalculateQuietly(s.Calc, TProRataCheck::Check);
  EXPECT_EQ(outcome.Status, TCalculationStatus::Invalid);
  EXPECT_EQ(outcome.Finding.Place, TFindingPlace::Port);
  EXPECT_EQ(outcome.Finding.Port, 1);
  EXPECT_EQ(outcome.Finding.Message, PortErrorMessage(TPortError::prCargoQuantityMissing));
  EXPECT_EQ(outcome.Finding.Field, TFindingField::CargoQuantity);
  EXPECT_EQ(FindingText(outcome.Finding, s.Calc),
            "Port 2 (P2): " + std::string(PortErrorMessage(TPortError::prCargoQuantityMissing)));
  // The finding stops the run before any calculation, so the voyage's ResultValid stays false and
  // the net amounts stay zero.
  EXPECT_FALSE(s.Calc.Voyage.ResultValid);
  EXPECT_DOUBLE_EQ(outcome.Net.Despatch, 0.0);
}

TEST(CalculateQuietlyTest, AnUndefinedModeIsAVoyageFinding) {
  TScenario s(ThreePorts);
  // A cast from 0 gives a mode value that the calculation reports as undefined; here the pro-rata
  // check is skipped.
  s.Calc.Voyage.PortMode = static_cast<TPortMode>(0);
  const TCalculationOutcome outcome = CalculateQuietly(s.Calc, TProRataCheck::Skip);
  EXPECT_EQ(outcome.Status, TCalculationStatus::Invalid);
  EXPECT_EQ(outcome.Finding.Place, TFindingPlace::Voyage);
  EXPECT_EQ(outcome.Finding.Message, "Port calculation mode undefined.");
  // A voyage finding has no port, so FindingText returns the bare message with no "Port n (name):"
  // prefix.
  EXPECT_EQ(FindingText(outcome.Finding, s.Calc), "Port calculation mode undefined.");
}

TEST(CalculateQuietlyTest, ALongPortTimeIsCalculatedAndNamedForAWarning) {
  TScenario s(ThreePorts);
  // Only P3 runs over more than one day.
  s.Calc.TemplateSettings.PortTimeLimitDays = 1;
  const TCalculationOutcome outcome = CalculateQuietly(s.Calc, TProRataCheck::Check);
  ASSERT_TRUE(outcome.Calculated()) << outcome.Finding.Message;
  // A long port time is only a warning, so the run still completes. LongPortTimes holds 0-based
  // indices, so P3 is 2, and the warning text numbers it "Port 3".
  EXPECT_EQ(outcome.LongPortTimes, (std::vector<int>{2}));
  EXPECT_EQ(LongPortTimeWarning(s.Calc, 2),
            "Port 3 (P3): " + std::string(PortErrorMessage(TPortError::prPortTimeTooLong)));
}

} // namespace
} // namespace laytime
