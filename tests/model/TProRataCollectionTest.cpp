/*
 * Tests how a laytime calculation's pro-rata collection splits each port's demurrage, despatch and
 * commission among charter partners in proportion to cargo quantity, taken either from one
 * quantity per line or from quantities per port. A fixture builds the calculation and appends
 * partner lines to its collection. It also reaches each partner's detail for a port, and that
 * detail is created when first reached. Most tests set port figures, call RefreshPort or
 * RefreshAllPorts, and then read the shares, rounded to cents, from the details and the collection
 * totals. Further tests cover line validation and its messages, the minute figures of the
 * time-based tanker method, and list operations on lines and port details.
 */
#include "model/TProRataCollection.h"

#include "core/Settings.h"
#include "core/ZQTypes.h"
#include "model/TCalculation.h"
#include "model/TTieredRates.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace laytime {
namespace {

// A calculation with three ports and no partners; each test adds what it needs.
class ProRataTest : public testing::Test {
protected:
  // Two ports are added here to reach the three ports, indexed 0 to 2, that the fixture comment
  // and the later out-of-range check on port 3 rely on.
  ProRataTest() {
    calculation.Ports.Add();
    calculation.Ports.Add();
  }

  // Appends a line to the calculation's own pro-rata collection and returns it by reference, so a
  // test can set further fields such as the remark.
  TProRataItem& AddPartner(const std::string& name, double quantity) {
    TProRataItem& item = proRata.Add();
    item.ProRataRec.Charterer = name;
    item.ProRataRec.Quantity = quantity;
    return item;
  }

  // Returns the port record that a refresh reads its demurrage, despatch, commission and minutes
  // from.
  TPortRec& Port(int index) { return calculation.Ports.GetItem(index).PortData; }

  // GetPortDetails creates any missing details up to the port asked for, so merely calling this
  // adds details to the partner.
  TProRataPortCalculation& Detail(int partner, int port) {
    return proRata.GetItem(partner).GetPortDetails(port);
  }

  // Members are built in declaration order, so the settings must come before the calculation that
  // is constructed from them.
  TProgramSettings settings;
  TCalculation calculation{settings};
  // Bound to the calculation's collection, so lines added here are the ones the refresh reads
  // ports for.
  TProRataCollection& proRata = calculation.ProRata;
};

// 6000 and 4000 give 60 % and 40 %; 12345.675 is first taken to 12345.68, and 60 % of that,
// 7407.408, becomes 7407.41, while 40 %, 4938.272, becomes 4938.27.
TEST_F(ProRataTest, PartnersShareTheDemurrageRoundedToCentsBeforeTheSplit) {
  AddPartner("Alpha", 6000);
  AddPartner("Beta", 4000);
  Port(0).Demurrage = 12345.675;

  proRata.RefreshPort(0);

  EXPECT_DOUBLE_EQ(proRata.GetItem(0).Percentage(), 60.0);
  EXPECT_DOUBLE_EQ(proRata.GetItem(1).Percentage(), 40.0);
  EXPECT_DOUBLE_EQ(Detail(0, 0).Percentage(), 60.0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(7407.41));
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency(4938.27));
  // The two rounded shares add back exactly to the rounded port amount here.
  EXPECT_EQ(proRata.TotalDemurrageForPort(0), Currency(12345.68));
}

// Refreshing partner by partner measures the first partner against a port total that does not
// yet hold the others' quantities; the refresh of a port sets every quantity first.
TEST_F(ProRataTest, PortAmountAndShareAreEachRoundedOnceToCents) {
  // 1286.86501 is 1286.87; taken to four decimals first it would be the tie 1286.8650 and
  // round to the even 1286.86.
  AddPartner("Alpha", 1000);
  Port(0).Demurrage = 1286.86501;
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(1286.87));
}

// Loading one partner alone measures it against a port total that holds only its own 6000, so it
// takes the whole 1000.
TEST_F(ProRataTest, RefreshOfAPortSetsAllQuantitiesBeforeAnyShare) {
  AddPartner("Alpha", 6000);
  AddPartner("Beta", 4000);
  Port(0).Demurrage = 1000.0;

  proRata.GetItem(0).LoadFromPort(0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(1000.0)); // the fault: 100 %

  // With both quantities set the total is 10000, giving 600 and 400.
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(600.0));
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency(400.0));

  // Raising Beta to 14000 makes the total 20000, so a second refresh gives Alpha 30 % and Beta 70
  // %, showing that each refresh reads the current quantities.
  proRata.GetItem(1).ProRataRec.Quantity = 14000;
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(300.0));
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency(700.0));
}

// Alpha holds 75 % and Beta 25 %; Alpha's demurrage is 750 at port 0 plus 150 at port 2, its
// despatch is 300 at port 1, and its commission is 2.5 % of 750.
TEST_F(ProRataTest, RefreshAllPortsSumsThePartnersAccounts) {
  AddPartner("Alpha", 3000);
  AddPartner("Beta", 1000);
  Port(0).Demurrage = 1000.0;
  Port(0).PortCommissionPct = 2.5;
  Port(1).Despatch = 400.0;
  Port(2).Demurrage = 200.0;

  proRata.RefreshAllPorts();

  const TProRataItem& alpha = proRata.GetItem(0);
  EXPECT_EQ(alpha.PortDetailCount(), 3);
  EXPECT_EQ(alpha.TotalDemurrageValue(), Currency(900.0));
  EXPECT_EQ(alpha.TotalDespatchValue(), Currency(300.0));
  EXPECT_EQ(alpha.TotalCommissionValue(), Currency(18.75));
  // 900 minus 300 despatch minus 18.75 commission gives 581.25; the port-0 net is 750 minus 18.75.
  EXPECT_EQ(alpha.NetAmountDue(), Currency(581.25));
  EXPECT_EQ(Detail(0, 0).NetAmount(), Currency(731.25));
  EXPECT_DOUBLE_EQ(proRata.TotalDemurrageValue(), 1200.0);
  EXPECT_DOUBLE_EQ(proRata.TotalCommissionValue(), 25.0);
  EXPECT_EQ(proRata.TotalDespatchForPort(1), Currency(400.0));
  EXPECT_EQ(proRata.TotalCommissionForPort(0), Currency(25.0));
  // Without per-port quantities, each port's total is the sum of the line quantities, 3000 plus
  // 1000.
  EXPECT_DOUBLE_EQ(proRata.TotalQuantityForPort(2), 4000.0);
}

// An empty quantity counts as zero in the totals, so Alpha takes all 500 while Beta's line has no
// percentage and zeros at the port.
TEST_F(ProRataTest, PartnerWithoutQuantityCountsZeroAndHasNoPercentage) {
  AddPartner("Alpha", 3000);
  AddPartner("Beta", EmptyReal);
  Port(0).Demurrage = 500.0;

  proRata.RefreshPort(0);

  EXPECT_DOUBLE_EQ(proRata.TotalQuantity(), 3000.0);
  EXPECT_EQ(proRata.GetItem(1).Percentage(), EmptyReal);
  EXPECT_EQ(Detail(1, 0).Quantity(), 0.0);
  EXPECT_EQ(Detail(1, 0).Percentage(), 0.0);
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency());
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(500.0));
  // Beta's line is left out of CountItems; in the next test both zero-quantity lines are left out.
  EXPECT_EQ(proRata.CountItems(), 1);
}

// A total of zero gives no percentage and zero shares instead of dividing by it.
TEST_F(ProRataTest, ZeroQuantitiesGiveZeroSharesNotErrors) {
  AddPartner("Alpha", 0);
  AddPartner("Beta", 0);
  Port(0).Demurrage = 500.0;

  proRata.RefreshPort(0);

  EXPECT_EQ(proRata.GetItem(0).Percentage(), EmptyReal);
  EXPECT_EQ(Detail(0, 0).Percentage(), 0.0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency());
  EXPECT_EQ(proRata.CountItems(), 0);
}

// Percentages come from the line quantities without any refresh: 1 of 3 is 33.333… and 2 of 3 is
// 66.666…, cut to ten decimals with the last digit rounded.
TEST_F(ProRataTest, PercentageOfAPartnerIsRoundedToTenDecimals) {
  AddPartner("Alpha", 1);
  AddPartner("Beta", 2);
  EXPECT_DOUBLE_EQ(proRata.GetItem(0).Percentage(), 33.3333333333);
  EXPECT_DOUBLE_EQ(proRata.GetItem(1).Percentage(), 66.6666666667);
}

// In per-port mode only each detail's own quantity counts: port 0 splits 3000 against 1000 as 750
// and 250, and at port 1 Alpha's empty quantity counts zero, so Beta's 500 takes the whole 1000.
TEST_F(ProRataTest, PerPortQuantitiesDecideTheSharesAtEachPort) {
  calculation.Voyage.ProRataPerPort = true;
  AddPartner("Alpha", EmptyReal);
  AddPartner("Beta", EmptyReal);
  Detail(0, 0).SetQuantity(3000);
  Detail(1, 0).SetQuantity(1000);
  Detail(0, 1).SetQuantity(EmptyReal);
  Detail(1, 1).SetQuantity(500);
  Port(0).Demurrage = 1000.0;
  Port(1).Demurrage = 1000.0;

  proRata.RefreshAllPorts();

  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(750.0));
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency(250.0));
  EXPECT_EQ(Detail(0, 1).DemurrageAmount(), Currency());
  EXPECT_EQ(Detail(1, 1).DemurrageAmount(), Currency(1000.0));

  // Both outputs start from values other than the results, so the check shows AllRecsValid writes
  // -1 and ProRataOK on success; empty line quantities are not an error in per-port mode.
  int line = 0;
  TProRataError code = TProRataError::ProRataQtyMissing;
  EXPECT_TRUE(proRata.AllRecsValid(line, code));
  EXPECT_EQ(line, -1);
  EXPECT_EQ(code, TProRataError::ProRataOK);
}

TEST_F(ProRataTest, DespatchIsNotSharedWhenDisabled) {
  AddPartner("Alpha", 1000);
  Port(0).Despatch = 123.45;
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).DespatchAmount(), Currency(123.45));

  // With despatch disabled the same refresh leaves the share empty, although the port still holds
  // 123.45.
  calculation.Voyage.DespatchDisabled = true;
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).DespatchAmount(), Currency());
}

// The name becomes the test suffix through the lambda given to the instantiation below.
struct CommissionCase {
  const char* name;
  double demurrage;
  double percent;
  double commission;
};

class ProRataCommissionTest : public ProRataTest,
                              public testing::WithParamInterface<CommissionCase> {};

TEST_P(ProRataCommissionTest, IsRoundedToCentsHalfEven) {
  AddPartner("Alpha", 1000);
  Port(0).Demurrage = GetParam().demurrage;
  Port(0).PortCommissionPct = GetParam().percent;
  proRata.RefreshPort(0);
  EXPECT_EQ(Detail(0, 0).CommissionAmount(), Currency(GetParam().commission));
}

// 50.50 at 5 % is the tie 2.525, which goes down to the even 2.52, while 2.535 goes up to 2.54;
// 1000.10 at 2.5 % is 25.0025, below the tie, and an empty percentage gives no commission.
INSTANTIATE_TEST_SUITE_P(Cases, ProRataCommissionTest,
                         testing::Values(CommissionCase{"NoPercentage", 1000.0, EmptyReal, 0.0},
                                         CommissionCase{"Plain", 1000.0, 2.5, 25.0},
                                         CommissionCase{"TieToEvenDown", 50.50, 5.0, 2.52},
                                         CommissionCase{"TieToEvenUp", 50.70, 5.0, 2.54},
                                         CommissionCase{"BelowTie", 1000.10, 2.5, 25.0},
                                         CommissionCase{"OfTheRoundedShare", 100.005, 10.0, 10.0},
                                         // 13.394962 rounds once to 13.39; through four decimals
                                         // it would reach the tie 13.3950 and become 13.40.
                                         CommissionCase{"RoundedOnlyOnce", 1007.14, 1.33, 13.39}),
                         [](const auto& info) { return info.param.name; });

// The port's 10000 minutes used, less 2080 allowed, leave 7920 minutes; these fall 4320 into the
// first tier and 3600 into the second. The demurrage priced from them is shared 60/40, and 40500
// plus 27000 make 67500.
TEST_F(ProRataTest, TieredDemurrageIsPricedOverThePortsMinutesPerPort) {
  calculation.Voyage.ProRataPerPort = true;
  AddPartner("Alpha", EmptyReal);
  AddPartner("Beta", EmptyReal);
  Detail(0, 0).SetQuantity(6000);
  Detail(1, 0).SetQuantity(4000);
  TPortItem& port = calculation.Ports.GetItem(0);
  port.PortData.UseTieredDemurrage = true;
  port.PortData.TimeUsed = 10000;
  port.PortData.TimeAllowed = 2080;
  port.TieredDemurrageRates.DefaultsFrom(10000);
  port.TieredDemurrageRates.Add() = TTieredRate{3, 0, 15000};

  proRata.RefreshPort(0);

  // Each partner's detail reports the whole port's minutes, not a share of them.
  EXPECT_EQ(Detail(0, 0).PortTimeUsed(), 10000);
  EXPECT_EQ(Detail(0, 0).PortTimeAllowanceInMinutes(), 2080);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency(40500.0));
  EXPECT_EQ(Detail(1, 0).DemurrageAmount(), Currency(27000.0));
  EXPECT_EQ(Detail(0, 0).TieredTimes().GetMinutesAllocatedToTier(0), 4320);
  EXPECT_EQ(Detail(0, 0).TieredTimes().GetMinutesAllocatedToTier(1), 3600);
}

// Tiered pricing relies on per-port quantities; with only a line quantity the detail gets no
// minutes, no tier time and no demurrage, although the port holds 5000.
TEST_F(ProRataTest, TieredShareWithoutPerPortQuantitiesIsZero) {
  AddPartner("Alpha", 1000);
  TPortItem& port = calculation.Ports.GetItem(0);
  port.PortData.UseTieredDemurrage = true;
  port.PortData.TimeUsed = 10000;
  port.PortData.Demurrage = 5000.0;
  port.TieredDemurrageRates.DefaultsFrom(10000);

  proRata.RefreshPort(0);

  EXPECT_EQ(Detail(0, 0).PortTimeUsed(), 0);
  EXPECT_EQ(Detail(0, 0).DemurrageAmount(), Currency());
  EXPECT_EQ(Detail(0, 0).TieredTimes().GetMinutesAllocatedToTier(0), 0);
}

// Under the tanker time method the refresh leaves despatch and demurrage empty despite the 999 at
// the port; time used is 7200 plus 360 waited, which makes 7560.
TEST_F(ProRataTest, OnTimeTheModelSetsOnlyThePortFiguresAndTheCommission) {
  settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
  AddPartner("Alpha", 1000);
  Port(0).TimeUsed = 7200;
  Port(0).TimeWaited = 360;
  Port(0).TankerMinTimeAllowance = 1440;
  Port(0).Despatch = 999.0;
  Port(0).Demurrage = 999.0;
  Port(0).PortCommissionPct = 1.25;

  proRata.RefreshPort(0);

  TProRataPortCalculation& detail = Detail(0, 0);
  EXPECT_EQ(detail.PortTimeUsed(), 7560);
  EXPECT_EQ(detail.PortMinTimeAllowanceInMinutes(), 1440);
  EXPECT_EQ(detail.DespatchAmount(), Currency());
  EXPECT_EQ(detail.DemurrageAmount(), Currency());
  EXPECT_DOUBLE_EQ(detail.Quantity(), 1000.0);

  // What the engine does next.
  detail.SetAllocatedMinutes(4320);
  // 7560 shared minus 4320 allocated leaves 3240 minutes on demurrage; the commission of 1.25 % on
  // 54000 is 675, and the net is 53325.
  detail.SetSharedMinutes(7560);
  EXPECT_EQ(detail.MinutesOnDemurrage(), 3240);
  detail.SetDemurrageAmount(Currency(54000.0));
  detail.CalculateCommission(Port(0));
  EXPECT_EQ(detail.CommissionAmount(), Currency(675.0));
  EXPECT_EQ(detail.NetAmount(), Currency(53325.0));

  // An empty minimum allowance at the port is read as zero minutes after the next refresh.
  Port(0).TankerMinTimeAllowance = EmptyTime;
  proRata.RefreshPort(0);
  EXPECT_EQ(detail.PortMinTimeAllowanceInMinutes(), 0);
}

// 400 shared against 500 allocated is clamped to zero instead of giving minus 100.
TEST_F(ProRataTest, MinutesOnDemurrageAreNeverNegative) {
  AddPartner("Alpha", 1000);
  TProRataPortCalculation& detail = Detail(0, 0);
  detail.SetAllocatedMinutes(500);
  detail.SetSharedMinutes(400);
  EXPECT_EQ(detail.MinutesOnDemurrage(), 0);
  // ApplyMinimum raises a figure below the minimum to the minimum and leaves a larger one
  // unchanged.
  EXPECT_EQ(TProRataItem::ApplyMinimum(1080, 1440), 1440);
  EXPECT_EQ(TProRataItem::ApplyMinimum(3240, 1440), 3240);
}

// At port 1, shared minutes are 90 plus 30, giving 2 hours, and only Alpha has 60 allocated
// minutes, giving 1 hour; no detail reaches port 2, so its total is zero.
TEST_F(ProRataTest, HoursPerPortAreSummedFromMinutes) {
  AddPartner("Alpha", 1);
  AddPartner("Beta", 1);
  Detail(0, 1).SetSharedMinutes(90);
  Detail(1, 1).SetSharedMinutes(30);
  Detail(0, 1).SetAllocatedMinutes(60);
  EXPECT_DOUBLE_EQ(proRata.TotalSharedHoursForPort(1), 2.0);
  EXPECT_DOUBLE_EQ(proRata.TotalAllocatedHoursForPort(1), 1.0);
  EXPECT_DOUBLE_EQ(proRata.TotalSharedHoursForPort(2), 0.0);
}

struct ValidationCase {
  const char* name;
  bool perPort;
  std::string charterer;
  std::string remark;
  double quantity;
  bool isLastLine;
  TProRataError code;
};

// The line under test always sits at index 1 behind a complete Alpha line, with an Omega line
// after it unless it is meant to be last.
class ProRataValidationTest : public ProRataTest,
                              public testing::WithParamInterface<ValidationCase> {};

TEST_P(ProRataValidationTest, FirstFindingOfTheLine) {
  const ValidationCase& c = GetParam();
  calculation.Voyage.ProRataPerPort = c.perPort;
  AddPartner("Alpha", 1000);
  TProRataItem& line = AddPartner(c.charterer, c.quantity);
  line.ProRataRec.Remark = c.remark;
  if (!c.isLastLine)
    AddPartner("Omega", 1000);

  EXPECT_EQ(proRata.IsValidRec(1), c.code);
  int errLine = 0;
  TProRataError errCode = TProRataError::ProRataOK;
  EXPECT_EQ(proRata.AllRecsValid(errLine, errCode), c.code == TProRataError::ProRataOK);
  EXPECT_EQ(errLine, c.code == TProRataError::ProRataOK ? -1 : 1);
  EXPECT_EQ(errCode, c.code);
}

// A blank last line is ignored, while a remark alone makes it count; an empty middle line lacks
// its quantity, or its name in per-port mode, where line quantities are not checked. NaN and
// infinity are invalid, zero is allowed, and a name of only whitespace counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProRataValidationTest,
    testing::Values(
        ValidationCase{"Complete", false, "Beta", "", 1.0, false, TProRataError::ProRataOK},
        ValidationCase{"EmptyLastLine", false, " ", "", EmptyReal, true, TProRataError::ProRataOK},
        ValidationCase{"EmptyMiddleLine", false, "", "", EmptyReal, false,
                       TProRataError::ProRataQtyMissing},
        ValidationCase{"EmptyMiddleLinePerPort", true, "", "", EmptyReal, false,
                       TProRataError::ProRataNameMissing},
        ValidationCase{"LastLineWithRemarkOnly", false, "", "note", EmptyReal, true,
                       TProRataError::ProRataQtyMissing},
        ValidationCase{"NegativeQuantity", false, "Beta", "", -1.0, false,
                       TProRataError::ProRataQtyInvalid},
        ValidationCase{"NegativeQuantityPerPort", true, "Beta", "", -1.0, false,
                       TProRataError::ProRataOK},
        ValidationCase{"ZeroQuantity", false, "Beta", "", 0.0, false, TProRataError::ProRataOK},
        ValidationCase{"QuantityNotANumber", false, "Beta", "",
                       std::numeric_limits<double>::quiet_NaN(), false,
                       TProRataError::ProRataQtyInvalid},
        ValidationCase{"InfiniteQuantity", false, "Beta", "",
                       std::numeric_limits<double>::infinity(), false,
                       TProRataError::ProRataQtyInvalid},
        ValidationCase{"BlankName", false, " \t", "", 5.0, true,
                       TProRataError::ProRataNameMissing}),
    [](const auto& info) { return info.param.name; });

// Alpha has no details at all and is valid; Beta's detail at port 1, created on the way to port 2,
// is empty and does not count as invalid, so the NaN at port 2 is the first finding.
TEST_F(ProRataTest, PerPortQuantitiesMustBeNumbers) {
  calculation.Voyage.ProRataPerPort = true;
  AddPartner("Alpha", EmptyReal);
  TProRataItem& beta = AddPartner("Beta", EmptyReal);
  Detail(1, 0).SetQuantity(4000);
  Detail(1, 2).SetQuantity(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(beta.FirstPortWithInvalidQuantity(), 2);
  EXPECT_EQ(proRata.IsValidRec(0), TProRataError::ProRataOK);
  EXPECT_EQ(proRata.IsValidRec(1), TProRataError::ProRataQtyInvalid);
  Detail(1, 2).SetQuantity(6000);
  EXPECT_EQ(beta.FirstPortWithInvalidQuantity(), -1);
  EXPECT_EQ(proRata.IsValidRec(1), TProRataError::ProRataOK);
}

struct MessageCase {
  TProRataError code;
  const char* message;
  bool warning;
};

// Only the missing name and the sum difference are reported as warnings among these six codes.
TEST(TProRataError, MessagesAndWarnings) {
  const MessageCase cases[] = {
      {TProRataError::ProRataOK, "OK", false},
      {TProRataError::ProRataEmptyRec, "Line is empty", false},
      {TProRataError::ProRataNameMissing, "Name missing", true},
      {TProRataError::ProRataQtyInvalid, "Invalid cargo quantity", false},
      {TProRataError::ProRataQtyMissing, "Cargo quantity missing", false},
      {TProRataError::ProRataSumDifference,
       "Sum of pro-rated cargoes does not match quantity loaded/discharged", true},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(ProRataErrorMessage(c.code), c.message);
    // The message is streamed so that a failing warning check shows which case it came from.
    EXPECT_EQ(IsProRataErrorWarning(c.code), c.warning) << c.message;
  }
}

// Alpha holds 100, 200 and 300 at ports 0 to 2; Beta has a detail only at port 0.
TEST_F(ProRataTest, DeletingAPortRemovesItsDetailAndRenumbersTheRest) {
  calculation.Voyage.ProRataPerPort = true;
  AddPartner("Alpha", EmptyReal);
  AddPartner("Beta", EmptyReal);
  for (int port = 0; port < 3; ++port)
    Detail(0, port).SetQuantity(100.0 * (port + 1));
  Detail(1, 0).SetQuantity(1);

  proRata.DeletePort(1);

  const TProRataItem& alpha = proRata.GetItem(0);
  ASSERT_EQ(alpha.PortDetailCount(), 2);
  EXPECT_EQ(alpha.FindPortDetails(0)->PortIdx(), 0);
  EXPECT_EQ(alpha.FindPortDetails(1)->PortIdx(), 1);
  // The detail that was at port 2 now reports index 1 and keeps its 300.
  EXPECT_DOUBLE_EQ(alpha.FindPortDetails(1)->Quantity(), 300.0);
  EXPECT_EQ(proRata.GetItem(1).PortDetailCount(), 1); // no detail at that port: nothing removed
  EXPECT_THROW(proRata.DeletePort(-1), std::out_of_range);
}

// A new line starts with no details; asking for port 2 fills in ports 0 and 1 as well.
TEST_F(ProRataTest, GetPortDetailsCreatesTheMissingDetails) {
  TProRataItem& alpha = AddPartner("Alpha", 1);
  EXPECT_EQ(alpha.FindPortDetails(0), nullptr);
  EXPECT_EQ(alpha.GetPortDetails(2).PortIdx(), 2);
  EXPECT_EQ(alpha.PortDetailCount(), 3);
  EXPECT_EQ(alpha.FindPortDetails(1)->PortIdx(), 1);
  EXPECT_THROW(alpha.GetPortDetails(-1), std::out_of_range);

  // The failed load adds no detail, so the count stays at three.
  EXPECT_THROW(alpha.LoadFromPort(3), std::out_of_range); // the calculation has three ports
  EXPECT_EQ(alpha.PortDetailCount(), 3);
}

// The first exact match wins, so index 1 is returned rather than 2, and neither case nor trailing
// spaces are ignored.
TEST_F(ProRataTest, PartnersAreFoundByTheirExactName) {
  AddPartner("Alpha", 1);
  AddPartner("Beta", 1);
  AddPartner("Beta", 2);
  EXPECT_EQ(proRata.GetIndexForPartner("Beta"), 1);
  EXPECT_EQ(proRata.GetIndexForPartner("beta"), -1);
  EXPECT_EQ(proRata.GetIndexForPartner("Beta "), -1);
}

// Insert at 1 moves Gamma to index 2.
TEST_F(ProRataTest, CollectionOperations) {
  AddPartner("Alpha", 1);
  AddPartner("Gamma", 3);
  proRata.Insert(1).ProRataRec.Charterer = "Beta";
  EXPECT_EQ(proRata.GetItem(1).PartnerName(), "Beta");
  EXPECT_EQ(proRata.GetItem(2).PartnerName(), "Gamma");

  proRata.GetItem(2).GetPortDetails(0).SetQuantity(3);
  proRata.SetItem(1, proRata.GetItem(2));
  EXPECT_EQ(proRata.GetItem(1).ProRataRec, proRata.GetItem(2).ProRataRec);
  EXPECT_EQ(proRata.GetItem(1).PortDetailCount(), 0); // Assign copies the line only

  // ClearData resets the line record but keeps the detail set at port 0, and the cleared line then
  // counts as empty.
  proRata.GetItem(2).ClearData();
  EXPECT_EQ(proRata.GetItem(2).ProRataRec, TProRataRec());
  EXPECT_EQ(proRata.GetItem(2).PortDetailCount(), 1);
  EXPECT_TRUE(proRata.IsEmptyRec(2));

  proRata.Delete(0);
  EXPECT_EQ(proRata.Count(), 2);
  EXPECT_THROW(proRata.GetItem(2), std::out_of_range);
  // After the delete only two lines remain, so index 3 lies outside the list.
  EXPECT_THROW(proRata.Insert(3), std::out_of_range);
  EXPECT_THROW(proRata.IsValidRec(-1), std::out_of_range);

  // Clear also resets the active row to zero.
  proRata.ActiveRow = 4;
  proRata.Clear();
  EXPECT_EQ(proRata.Count(), 0);
  EXPECT_EQ(proRata.ActiveRow, 0);
}

} // namespace
} // namespace laytime
