// The money of a result as printed: each amount in cents, every difference and total formed
// from the rounded figures.
#include "report/PaidAmounts.h"

#include "core/ZQTypes.h"
#include "model/TCalculation.h"
#include "report/ResultTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace laytime {
namespace {

struct TPaidCase {
  const char* Name;
  double Amount;
  double Paid;
};

TEST(PaidAmountsTest, EachAmountIsRoundedToCentsWithTiesToEven) {
  const TPaidCase cases[] = {
      {"Thirds", 8333.333333333334, 8333.33},
      {"CommissionOfThirds", 104.16666666666667, 104.17},
      // Ties are judged on the decimal digits: 2.525 is a tie, which goes to the even cent.
      {"TieDown", 2.525, 2.52},
      {"TieUp", 2.535, 2.54},
      {"NegativeTie", -2.535, -2.54},
      {"NotEntered", EmptyReal, 0.0},
      {"TooLargeForCents", 1.0e20, 1.0e20},
  };
  for (const TPaidCase& c : cases) {
    EXPECT_EQ(PaidAmount(c.Amount), c.Paid) << c.Name;
  }
  // A tiny negative amount is no money, and prints without a sign.
  EXPECT_FALSE(std::signbit(PaidAmount(-0.001)));
  EXPECT_TRUE(std::isnan(PaidAmount(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PaidAmountsTest, TheAmountDueIsThePrintedDemurrageLessThePrintedCommission) {
  // 8,333.33 less 104.17: the unrounded difference 8,229.1666... would print 8,229.17.
  EXPECT_EQ(PaidDifference(10000.0 * 1200 / 1440, 10000.0 * 1200 / 1440 * 1.25 / 100), 8229.16);
  EXPECT_EQ(PaidSum(0.105, 0.105), 0.2); // 0.10 + 0.10
}

class PaidSetAmountsTest : public ::testing::Test {
protected:
  PaidSetAmountsTest() {
    Calc.Ports.Add();
    Port(0).OpLoading = true;
    Port(1).OpDischarging = true;
  }
  TPortRec& Port(int i) { return Calc.Ports.GetItem(i).PortData; }

  TProgramSettings Settings;
  TCalculation Calc{Settings};
};

TEST_F(PaidSetAmountsTest, PortsCountedAloneAddUpTheirPrintedAmounts) {
  // Two ports of 100.005 each print 100.00 (a tie to even); the voyage total the calculation
  // stored, 200.01, is not what the printed port figures add up to.
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  for (int i = 0; i < 2; ++i) {
    Port(i).Demurrage = 100.005;
    Port(i).Commission = 1.250049;
  }
  Port(1).Despatch = 0.004;
  Calc.Voyage.DemurrageAllPorts = 200.01;
  Calc.Voyage.CommissionAllPorts = 2.500098;
  const TSetAmounts paid = PaidSetAmounts(Calc, TResultSet::AllPorts);
  EXPECT_EQ(paid.Demurrage, 200.0);
  EXPECT_EQ(paid.Commission, 2.5);
  EXPECT_EQ(paid.Despatch, 0.0);
  EXPECT_EQ(GetNetAmounts(Calc).DemurrageNet, 197.5);

  // Loading reversible: the discharging port, counted alone, fills the discharging set; the
  // loading group has its own amounts.
  Calc.Voyage.PortMode = TPortMode::LoadingReversible;
  Calc.Voyage.DemurrageLoading = 1000.004;
  Calc.Voyage.DemurrageDischarging = 100.01;
  EXPECT_EQ(PaidSetAmounts(Calc, TResultSet::Loading).Demurrage, 1000.0);
  EXPECT_EQ(PaidSetAmounts(Calc, TResultSet::Discharging).Demurrage, 100.0);
  EXPECT_EQ(GetNetAmounts(Calc).DemurrageNet, 1000.0 + 100.0 - 1.25);
}

TEST_F(PaidSetAmountsTest, TheAveragedVoyageHasAmountsOfItsOwn) {
  Calc.Voyage.PortMode = TPortMode::AllAverage;
  Port(0).Demurrage = 5.0; // ports carry no amounts in this mode; not read
  Calc.Voyage.DemurrageAllPorts = 8333.333333333334;
  Calc.Voyage.CommissionAllPorts = 104.16666666666667;
  const TNetAmounts net = GetNetAmounts(Calc);
  EXPECT_EQ(net.DemurrageNet, 8229.16);
}

} // namespace
} // namespace laytime
