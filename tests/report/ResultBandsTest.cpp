// The result bands after the statement of facts: time accounts, amount lines in every form,
// tiers, group and averaged results, balances and partner shares.
#include "ReportFixture.h"

#include "model/PriceTieredDemurrage.h"

namespace laytime::test {
namespace {

using Strings = std::vector<std::string>;

class ResultBandsTest : public ReportFixture {
protected:
  /// One non-reversible loading port with results filled in by hand: allowed 2 days.
  TPortRec& PortWithResult(TDuration m1) {
    Calc.Voyage.PortMode = TPortMode::NonReversible;
    TPortRec& port = LoadingPort(0, "Rouen");
    port.TimeAllowed = 2880;
    port.TimeUsed = 2880 - m1;
    port.M1 = m1;
    if (m1 > 0) {
      port.Despatch = 5000.0 * m1 / 1440.0;
    } else {
      port.Demurrage = 10000.0 * -m1 / 1440.0;
    }
    return port;
  }

  // Builds the document again on each call, so settings changed between calls show up in the next
  // amount line.
  Strings AmountLine() { return Texts(Band(Build(), "qrbAmountDue")); }
};

TEST_F(ResultBandsTest, PortResultAndDespatchInDecimalDays) {
  // 1800 minutes saved is 1 d 06:00, or 1.25 days at two decimals; time used is 2880 − 1800 =
  // 1080, printed as 0 d 18:00.
  PortWithResult(1800);
  Settings.ShowDecimalDayResult = true;
  Settings.DayDecimals = 2;
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbPortResult", "qrbAmountDue"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortResult")),
            (Strings{"Time allowed:", "2", "d", "00:00", "Time used:", "0", "d", "18:00",
                     "Time saved", "1", "d", "06:00"}));
  EXPECT_TRUE(Caption(Band(doc, "qrbPortResult"), "Time saved")->Font.Bold);
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")), (Strings{"Despatch due:", "1.25", "days at", "USD",
                                                       "5,000.00", "/day =", "USD", "6,250.00"}));
  // Despatch time stays in days when rates are shown per hour.
  Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
  // The per-hour rate is 5000 / 24 = 208.33, while the time and the total of 6,250.00 stay the
  // same.
  EXPECT_EQ(AmountLine(), (Strings{"Despatch due:", "1.25", "days at", "USD", "208.33",
                                   "/hour =", "USD", "6,250.00"}));
  Settings.ShowDecimalDayResult = false;
  // With decimal days off, the time is printed as clock text "1 d 06:00" and the unit label
  // changes to "hrs  at", even though the rate is per hour.
  EXPECT_EQ(AmountLine(), (Strings{"Despatch due:", "1 d 06:00", "hrs  at", "USD", "208.33",
                                   "/hour =", "USD", "6,250.00"}));
}

TEST_F(ResultBandsTest, WaitedTimeAndAllTimeSaved) {
  TPortRec& port = PortWithResult(600);
  port.TimeWaited = 90;
  port.TimeUsed -= 90;
  port.TimeSaved = 900;
  port.PortDespatchMode = TCalcDespatch::calcSavedtime;
  EXPECT_EQ(Texts(Band(Build(), "qrbPortResult")),
            (Strings{"Time allowed:", "2", "d", "00:00", "Time used:", "1", "d", "14:00",
                     "thereof waited:", "0", "d", "01:30", "Time saved", "0", "d", "15:00"}));
}

TEST_F(ResultBandsTest, DemurrageInHoursOrDaysAndClock) {
  // 1800 minutes lost is 30.00 hours at 10000 / 24 = 416.67 per hour, or 1.25 days at 10,000.00
  // per day; both give 10000 × 1800 / 1440 = 12,500.00.
  PortWithResult(-1800);
  Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerHour;
  Settings.ShowDecimalDayResult = true;
  Settings.DayDecimals = 2;
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "30.00", "hrs  at", "USD", "416.67",
                                   "/hour =", "USD", "12,500.00"}));
  // Index 8 is the third caption, which reads "Time lost" when M1 is negative, in the place where
  // the despatch case prints "Time saved".
  EXPECT_EQ(Texts(Band(Build(), "qrbPortResult")).at(8), "Time lost");
  Settings.DemurrageRateUnit = TDemurrateRateUnit::druPerDay;
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "1.25", "days at", "USD", "10,000.00",
                                   "/day =", "USD", "12,500.00"}));
  Settings.ShowDecimalDayResult = false;
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "1 d 06:00", "hrs  at", "USD", "10,000.00",
                                   "/day =", "USD", "12,500.00"}));
}

TEST_F(ResultBandsTest, RatePerCargoUnitIsPricedAsDailyAmount) {
  TPortRec& port = PortWithResult(-720);
  // Demurrage is set by hand here; the line must print the daily figure 25,000.00 and 12 hours at
  // that rate gives 12,500.00.
  port.PortDemurrageRate = 2.5; // × 10000 mts = 25000 per day
  port.Demurrage = 12500.0;
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "0 d 12:00", "hrs  at", "USD", "25,000.00",
                                   "/day =", "USD", "12,500.00"}));
}

TEST_F(ResultBandsTest, TimeSavedWithDespatchDisabled) {
  PortWithResult(1800);
  // With despatch disabled, the 1800 saved minutes are not priced: the line keeps the demurrage
  // wording, with zero time at three decimals and a total of 0.00.
  Calc.Voyage.DespatchDisabled = true;
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "0.000", "days at", "USD", "10,000.00",
                                   "/day =", "USD", "0.00"}));
}

TEST_F(ResultBandsTest, CommissionFollowsTheAmountLine) {
  // A full day lost gives demurrage 10,000.00; 2.5 % of it is 250.00, which leaves 9,750.00.
  TPortRec& port = PortWithResult(-1440);
  port.PortCommissionPct = 2.5;
  port.Commission = 250.0;
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbPortResult", "qrbAmountDue", "qrbCommission"}));
  EXPECT_EQ(
      Texts(Band(doc, "qrbCommission")),
      (Strings{"Less", "2.50", "% Commission", "USD", "250.00", "Amount due", "USD", "9,750.00"}));
  EXPECT_TRUE(Band(doc, "qrbAmountDue").Rules.empty()); // the commission line carries the rule
  Calc.Voyage.ProRataPerPort = true;
  // With shares per port, the commission band is left out.
  EXPECT_EQ(Count(Build(), "qrbCommission"), 0);
}

TEST_F(ResultBandsTest, CommissionLineSubtractsThePrintedFigures) {
  // 20 hours at 10,000/day is 8,333.33 and 1.25 % of it 104.17; the amount due is what they
  // leave, not the rounded exact difference 8,229.1666... (8,229.17).
  TPortRec& port = PortWithResult(-1200);
  port.PortCommissionPct = 1.25;
  // 1200 minutes lost gives 10000 × 1200 / 1440 = 8333.333…, and the commission is 1.25 % of that
  // stored value.
  port.Commission = port.Demurrage * 1.25 / 100.0;
  const TReportDocument doc = Build();
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")).back(), "8,333.33");
  EXPECT_EQ(
      Texts(Band(doc, "qrbCommission")),
      (Strings{"Less", "1.25", "% Commission", "USD", "104.17", "Amount due", "USD", "8,229.16"}));
}

TEST_F(ResultBandsTest, VoyageBalanceAddsThePrintedPortFigures) {
  // Two ports counted alone, each 100.005 (printed 100.00, a tie to the even cent): the total
  // is what the printed figures add up to, not the stored sum 200.01.
  PortWithResult(-1);
  LoadingPort(1, "Antwerp");
  for (int i = 0; i < 2; ++i) {
    Port(i).M1 = -1;
    Port(i).Demurrage = 100.005;
  }
  // The stored voyage total is 200.01; the expected band adds the printed 100.00 twice, not this
  // stored figure.
  Calc.Voyage.DemurrageAllPorts = 200.01;
  EXPECT_EQ(Texts(Band(Build(), "qrbBalance")),
            (Strings{"Total Demurrage net", "USD", "200.00", "Total Despatch", "USD", "0.00",
                     "Balance:", "Demurrage", "USD", "200.00"}));
}

TEST_F(ResultBandsTest, DetentionAtCustomaryQuickDespatchPort) {
  TPortRec& port = PortWithResult(-300);
  // On a customary-quick-despatch port nothing is allowed, so the band sequence below has no port
  // result band and the amount line reads "Detention due:".
  port.PortCalcCQD = true;
  port.TimeAllowed = 0;
  port.Demurrage = 2083.33;
  port.PortCommissionPct = 1.25;
  port.Commission = 26.04;
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbAmountDue", "qrbCommission"}));
  const TReportBand& line = Band(doc, "qrbAmountDue");
  // 300 minutes at 10,000 per day is 10000 × 300 / 1440 = 2,083.33.
  EXPECT_EQ(Texts(line), (Strings{"Detention due:", "0 d 05:00", "hrs  at", "USD", "10,000.00",
                                  "/day =", "USD", "2,083.33"}));
  ASSERT_EQ(line.Rules.size(), 1u);
  // With no port result band above it, the amount line carries one rule, at its top.
  EXPECT_DOUBLE_EQ(line.Rules[0].Top, 0.0);
}

TEST_F(ResultBandsTest, TierRowsAndTieredTotalReplaceTheAmountLine) {
  // 7920 minutes lost is 5.5 days. The tier from day 3 at 15000 leaves the first 3 days at the
  // default 10000: 30,000 + 2.5 × 15,000 = 67,500.
  TPortRec& port = PortWithResult(-7920);
  port.UseTieredDemurrage = true;
  port.PortCommissionPct = 2.0;
  TTieredRates& rates = Item(0).TieredDemurrageRates;
  rates.DefaultsFrom(10000.0);
  TTieredRate& second = rates.Add();
  second.FromDay = 3;
  second.Rate = 15000.0;
  // The expected demurrage is priced by the same tier function the model uses, over the port's
  // tiered times, so the total band must match it exactly.
  port.Demurrage = PriceTieredDemurrage(rates, *port.TieredTimes, 7920).ToDouble();
  port.Commission = port.Demurrage * 0.02;
  Settings.ShowDecimalDayResult = true;
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbPortResult", "qrbAmountDueTiered", "qrbAmountDueTiered",
                                       "qrbTieredSummary", "qrbCommission"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDueTiered", 0)),
            (Strings{"3.000", "days at", "USD", "10,000.00", "/day =", "USD", "30,000.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDueTiered", 1)),
            (Strings{"2.500", "days at", "USD", "15,000.00", "/day =", "USD", "37,500.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbTieredSummary")), (Strings{"Demurrage due:", "USD", "67,500.00"}));
  // 2 % of 67,500.00 is 1,350.00, which leaves 66,150.00.
  EXPECT_EQ(Texts(Band(doc, "qrbCommission")),
            (Strings{"Less", "2.00", "% Commission", "USD", "1,350.00", "Amount due", "USD",
                     "66,150.00"}));
}

TEST_F(ResultBandsTest, TieredPortWithoutDemurrageKeepsItsAmountLine) {
  TPortRec& port = PortWithResult(-60);
  port.UseTieredDemurrage = true;
  // A tiered port with zero demurrage gets no tier rows and keeps the single amount line.
  port.Demurrage = 0.0;
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbPortResult", "qrbAmountDue"}));
  // A tiered port's line names the time unit alone and shows no rate.
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")),
            (Strings{"Demurrage due:", "0 d 01:00", "hrs", "USD", "USD", "0.00"}));
}

TEST_F(ResultBandsTest, GroupAccountsOfLoadingReversiblePorts) {
  Calc.Voyage.PortMode = TPortMode::LoadingReversible;
  Calc.Voyage.DespatchModeLoading = TCalcDespatch::calcWorktime;
  Calc.Voyage.DemurrageRateLoading = 12000.0;
  Calc.Voyage.DespatchRateLoading = 6000.0;
  Calc.Voyage.CommissionPctLoading = 2.5;
  for (int i = 0; i < 2; ++i) {
    TPortRec& port = LoadingPort(i, i == 0 ? "Rouen" : "Antwerp");
    // Each port allows 1.5 days, so the loading group has 3 days in total. Cleared port rates
    // force the voyage's loading rates to be used.
    port.PortLoadUnits = TLoadUnits::load_days;
    port.PortLoadRate = 1.5;
    port.CargoQuantity = EmptyReal;
    port.PortDemurrageRate = EmptyReal;
    port.PortDespatchRate = EmptyReal;
    // Every port gets one statement-of-facts entry in the same form, so both ports use the same 1
    // d 22:00.
    SoF(i, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
  }
  CalculateVoyage(Calc);
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbPortSummary", "qrbPortSummary", "qrbPortSummaryResult",
                                       "qrbAmountDue", "qrbCommission", "qrbBalance"}));
  // The first port starts from the whole 3 d 00:00; 1 d 22:00 used leaves 1 d 02:00, which is
  // carried to the second port. There 1 d 02:00 minus 1 d 22:00 floors at 0 d 00:00 instead of
  // going negative.
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummary", 0)),
            (Strings{"Total time remaining for loading", "3", "d", "00:00",
                     "Time used in this port:", "1", "d", "22:00", "Time remaining:", "1", "d",
                     "02:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummary", 1)),
            (Strings{"Total time remaining for loading", "1", "d", "02:00",
                     "Time used in this port:", "1", "d", "22:00", "Time remaining:", "0", "d",
                     "00:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummaryResult")),
            (Strings{"Total time allowed for loading", "3", "d", "00:00", "Total time used:", "3",
                     "d", "20:00", "Total time lost:", "0", "d", "20:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")),
            (Strings{"Demurrage due:", "0 d 20:00", "hrs  at", "USD", "12,000.00", "/day =", "USD",
                     "10,000.00"}));
  EXPECT_EQ(
      Texts(Band(doc, "qrbCommission")),
      (Strings{"Less", "2.50", "% Commission", "USD", "250.00", "Amount due", "USD", "9,750.00"}));
  // The group's rates are printed instead of the ports' own.
  EXPECT_EQ(Texts(Band(doc, "qrbDemurrageRate")),
            (Strings{"Demurrage rate", "USD/day", "12,000.00"}));
}

TEST_F(ResultBandsTest, BothGroupsReversibleThroughTheCalculation) {
  TVoyageRec& voyage = Calc.Voyage;
  voyage.PortMode = TPortMode::LoadDischReversible;
  voyage.DespatchModeLoading = TCalcDespatch::calcWorktime;
  voyage.DespatchModeDischarging = TCalcDespatch::calcWorktime;
  voyage.DemurrageRateLoading = 12000.0;
  voyage.DespatchRateLoading = 6000.0;
  voyage.CommissionPctLoading = 2.5;
  voyage.DemurrageRateDischarging = 8000.0;
  voyage.DespatchRateDischarging = 4000.0;
  for (int i = 0; i < 2; ++i) {
    TPortRec& port = LoadingPort(i, i == 0 ? "Rouen" : "Lagos");
    // Port 0 is the only loading port and port 1 the only discharging port, so each group has its
    // own summary and amount bands, in port order.
    port.OpLoading = i == 0;
    port.OpDischarging = i == 1;
    port.PortLoadUnits = TLoadUnits::load_days;
    port.PortLoadRate = i == 0 ? 1.5 : 3.0;
    SoF(i, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
  }
  CalculateVoyage(Calc);
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc),
            (Strings{"qrbPortSummary", "qrbPortSummaryResult", "qrbAmountDue", "qrbCommission",
                     "qrbPortSummary", "qrbPortSummaryResult", "qrbAmountDue", "qrbBalance"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummaryResult", 0)),
            (Strings{"Total time allowed for loading", "1", "d", "12:00", "Total time used:", "1",
                     "d", "22:00", "Total time lost:", "0", "d", "10:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue", 0)),
            (Strings{"Demurrage due:", "0 d 10:00", "hrs  at", "USD", "12,000.00", "/day =", "USD",
                     "5,000.00"}));
  EXPECT_EQ(
      Texts(Band(doc, "qrbCommission")),
      (Strings{"Less", "2.50", "% Commission", "USD", "125.00", "Amount due", "USD", "4,875.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummary", 1)),
            (Strings{"Total time remaining for discharging", "3", "d", "00:00",
                     "Time used in this port:", "1", "d", "22:00", "Time remaining:", "1", "d",
                     "02:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbPortSummaryResult", 1)),
            (Strings{"Total time allowed for discharging", "3", "d", "00:00", "Total time used:",
                     "1", "d", "22:00", "Total time saved:", "1", "d", "02:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue", 1)),
            (Strings{"Despatch due:", "1 d 02:00", "hrs  at", "USD", "4,000.00", "/day =", "USD",
                     "4,333.33"}));
  // The balance is the loading net minus the discharging despatch: 4,875.00 − 4,333.33 = 541.67
  // demurrage.
  EXPECT_EQ(Texts(Band(doc, "qrbBalance")),
            (Strings{"Total Demurrage net", "USD", "4,875.00", "Total Despatch", "USD", "4,333.33",
                     "Balance:", "Demurrage", "USD", "541.67"}));
  EXPECT_EQ(Texts(Band(doc, "qrbDemurrageRate", 1)),
            (Strings{"Demurrage rate", "USD/day", "8,000.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbDespatchRate", 0)),
            (Strings{"Despatch rate", "USD/day", "6,000.00"}));
}

TEST_F(ResultBandsTest, AveragedResult) {
  Calc.Voyage.PortMode = TPortMode::AllAverage;
  // In the averaged mode the saved and lost times are netted across the ports: 120 minutes saved
  // (2:00) against 200 lost (3:20) leaves 80 minutes lost, and 14400 × 80 / 1440 = 800.
  Calc.Voyage.DemurrageRateAllPorts = 14400.0;
  Calc.Voyage.DespatchRateAllPorts = 7200.0;
  LoadingPort(0, "Rouen").M1 = 120;
  LoadingPort(1, "Antwerp").M1 = -200;
  Calc.Voyage.AvgsTimeSaved = 120;
  Calc.Voyage.AvgsTimeLost = 200;
  Calc.Voyage.M1AllPorts = -80;
  Calc.Voyage.DemurrageAllPorts = 800.0;
  const TReportDocument doc = Build();
  // Both ports get their own result band, followed by one averaged band and one amount line for
  // the voyage.
  EXPECT_EQ(ResultNames(doc),
            (Strings{"qrbPortResult", "qrbPortResult", "qrbAveragedResult", "qrbAmountDue"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAveragedResult")),
            (Strings{"Total time saved:", "0", "d", "02:00", "Total time lost:", "0", "d", "03:20",
                     "Resulting time lost:", "0", "d", "01:20"}));
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")),
            (Strings{"Demurrage due:", "0 d 01:20", "hrs  at", "USD", "14,400.00", "/day =", "USD",
                     "800.00"}));
}

TEST_F(ResultBandsTest, AveragedSinglePortShowsTheRateItsAmountWasPricedAt) {
  // One port in the averaged mode: the amount comes from the voyage set, priced at the voyage's
  // rate, so that rate is printed, not the port's own.
  Calc.Voyage.PortMode = TPortMode::AllAverage;
  Calc.Voyage.DemurrageRateAllPorts = 14400.0;
  Calc.Voyage.DespatchRateAllPorts = 7200.0;
  TPortRec& port = LoadingPort(0, "Rouen");
  port.TimeAllowed = 2880;
  port.TimeUsed = 3480;
  port.M1 = -600;
  Calc.Voyage.AvgsTimeLost = 600;
  Calc.Voyage.M1AllPorts = -600;
  Calc.Voyage.DemurrageAllPorts = 6000.0;
  // 600 minutes lost at the voyage's 14,400 per day is 6,000.00, which matches DemurrageAllPorts.
  EXPECT_EQ(AmountLine(), (Strings{"Demurrage due:", "0 d 10:00", "hrs  at", "USD", "14,400.00",
                                   "/day =", "USD", "6,000.00"}));
  // The port is turned into a despatch port in place; 600 minutes saved at the voyage's 7,200 per
  // day gives 3,000.00.
  port.TimeUsed = 2280;
  port.M1 = 600;
  Calc.Voyage.AvgsTimeLost = 0;
  Calc.Voyage.AvgsTimeSaved = 600;
  Calc.Voyage.M1AllPorts = 600;
  Calc.Voyage.DemurrageAllPorts = 0.0;
  Calc.Voyage.DespatchAllPorts = 3000.0;
  EXPECT_EQ(AmountLine(), (Strings{"Despatch due:", "0 d 10:00", "hrs  at", "USD", "7,200.00",
                                   "/day =", "USD", "3,000.00"}));
}

class BalanceTest : public ResultBandsTest {
protected:
  // Two ports, loading reversible figures by hand: demurrage 1000 less 25 commission at the
  // loading ports, despatch 300 at the discharging ports.
  void TwoPortVoyage() {
    Calc.Voyage.PortMode = TPortMode::LoadDischReversible;
    LoadingPort(0, "Rouen");
    TPortRec& discharging = LoadingPort(1, "Lagos");
    discharging.OpLoading = false;
    discharging.OpDischarging = true;
    Calc.Voyage.DemurrageLoading = 1000.0;
    Calc.Voyage.CommissionLoading = 25.0;
    Calc.Voyage.DespatchDischarging = 300.0;
    // The two partners hold 6000 and 4000 of the cargo, so the first partner's share on quantity
    // is 60 %.
    TProRataItem& partner = Calc.ProRata.Add();
    partner.ProRataRec.Charterer = "Grain Co";
    partner.ProRataRec.Quantity = 6000.0;
    Calc.ProRata.Add().ProRataRec = {"Feed Co", "", 4000.0};
  }
};

TEST_F(BalanceTest, VoyageBalanceAndShareOnQuantity) {
  TwoPortVoyage();
  const TReportDocument doc = Build();
  EXPECT_EQ(Texts(Band(doc, "qrbBalance")),
            (Strings{"Total Demurrage net", "USD", "975.00", "Total Despatch", "USD", "300.00",
                     "Balance:", "Demurrage", "USD", "675.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbProRata")),
            (Strings{"Share of:", "Grain Co", "Cargo quantity:", "6,000.000", "of", "10,000.000",
                     "=", "60.00", "%", "USD", "405.00"}));
  // The closing bands belong to the last port.
  EXPECT_EQ(doc.Body.back().Name, "qrbProRata");
  // Switching off the multiple-port summary drops the balance band.
  Settings.PrintMultiplePortSummary = false;
  EXPECT_EQ(Count(Build(), "qrbBalance"), 0);
}

TEST_F(BalanceTest, DespatchDisabledGivesNoShareOfADespatchBalance) {
  TwoPortVoyage();
  // With despatch disabled, the no-despatch band takes the place of the balance band; the test
  // expects it to show 0.00, and the partner's share is 0.00 too.
  Calc.Voyage.DemurrageLoading = 225.0; // 200 net
  Calc.Voyage.DespatchDisabled = true;
  const TReportDocument doc = Build();
  EXPECT_EQ(Count(doc, "qrbBalance"), 0);
  EXPECT_EQ(Texts(Band(doc, "qrbBalanceNoDespatch")), (Strings{"Total Demurrage", "USD", "0.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbProRata")).back(), "0.00");
}

TEST_F(BalanceTest, PartnerIndexOutsideThePartnerLinesIsAnError) {
  TwoPortVoyage();
  // The fixture has two partner lines, so index 2 and index −1 are both out of range and the build
  // throws.
  Report.ProRataIndex = 2;
  EXPECT_THROW(Build(), std::out_of_range);
  Report.ProRataIndex = -1;
  EXPECT_THROW(Build(), std::out_of_range);
  // Without partner lines the index has no meaning: no band shows a share.
  Calc.ProRata.Clear();
  Report.ProRataIndex = 3;
  const TReportDocument doc = Build();
  EXPECT_EQ(Count(doc, "qrbProRata"), 0);
  EXPECT_EQ(Count(doc, "qrbBalance"), 1);
}

TEST_F(BalanceTest, SharesPerPort) {
  TwoPortVoyage();
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  Calc.Voyage.ProRataPerPort = true;
  Port(0).M1 = -720;
  Port(0).Demurrage = 5000.0;
  Port(1).M1 = 720;
  Port(1).Despatch = 2500.0;
  for (int p = 0; p < 2; ++p) {
    // Port 0 splits 3000 / 7000 and port 1 splits 1000 / 4000, so the first partner holds 30 % of
    // the first port and 20 % of the second.
    Calc.ProRata.GetItem(0).GetPortDetails(p).SetQuantity(p == 0 ? 3000.0 : 1000.0);
    Calc.ProRata.GetItem(1).GetPortDetails(p).SetQuantity(p == 0 ? 7000.0 : 4000.0);
  }
  // The per-port partner details are refreshed after the quantities are set and before the build
  // reads them.
  Calc.ProRata.RefreshAllPorts();
  const TReportDocument doc = Build();
  EXPECT_EQ(ResultNames(doc),
            (Strings{"qrbPortResult", "qrbAmountDue", "qrbProRataSharePerPort", "qrbPortResult",
                     "qrbAmountDue", "qrbProRataSharePerPort", "qrbProRataSharePerPortBalance"}));
  const TReportBand& share = Band(doc, "qrbProRataSharePerPort", 0);
  // 30 % of 5,000.00 demurrage is 1,500.00, and the share amount is printed underlined.
  EXPECT_EQ(Texts(share), (Strings{"Share of:", "Grain Co", "Cargo quantity:", "3,000.000", "of",
                                   "10,000.000", "=", "30.00", "%", "USD", "1,500.00"}));
  EXPECT_TRUE(Caption(share, "1,500.00")->Font.Underline);
  // Index 10 is the share amount: 20 % of 2,500.00 despatch is 500.00.
  EXPECT_EQ(Texts(Band(doc, "qrbProRataSharePerPort", 1))[10], "500.00");
  // The per-port balance takes the despatch share from the demurrage share, 1,500.00 − 500.00 =
  // 1,000.00, and the voyage balance band is left out.
  EXPECT_EQ(Texts(Band(doc, "qrbProRataSharePerPortBalance")),
            (Strings{"Total Demurrage net", "USD", "1,500.00", "Total Despatch", "USD", "500.00",
                     "Total Commission", "USD", "0.00", "Balance:", "USD", "1,000.00"}));
  EXPECT_EQ(Count(doc, "qrbBalance"), 0);
}

TEST_F(ResultBandsTest, ShareOnTimeOfTankerPartners) {
  Settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
  Settings.PctDecimals = 2;
  Calc.Voyage.PortMode = TPortMode::NonReversible;
  TPortRec& port = LoadingPort(0, "Fujairah");
  // The port allows 72 hours for the full 80000; the minimum allowance is 1440 minutes, or 24
  // hours.
  port.PortLoadUnits = TLoadUnits::load_hours;
  port.PortLoadRate = 72.0;
  port.CargoQuantity = 80000.0;
  port.TankerMinTimeAllowance = 1440;
  port.PortDemurrageRate = 24000.0;
  port.LayTimeCountFrom = {Monday, 0, "NOR + 6 hours"};
  port.LayTimeOpCompleted = {Monday + 5, 6 * 60, "Hoses off"};
  SoF(0, Monday, 6 * 60, TFactCode::wait_tfact, 100);
  SoF(0, Monday + 5, 6 * 60, TFactCode::full_tfact, 100);
  Calc.ProRata.Add().ProRataRec = {"Shell", "", 60000.0};
  Calc.ProRata.Add().ProRataRec = {"BP", "", 20000.0};
  LoadingPort(1, "Rotterdam");
  SoF(1, Monday + 2, 6 * 60, TFactCode::full_tfact, 100);
  Port(1).PortLoadUnits = TLoadUnits::load_hours;
  Port(1).PortLoadRate = 72.0;
  CalculateVoyage(Calc);
  const TReportDocument doc = Build();

  EXPECT_EQ(ResultNames(doc),
            (Strings{"qrbTankerProRata", "qrbTankerProRataDue", "qrbTankerProRata",
                     "qrbTankerProRataDue", "qrbTankerProRataBalance"}));
  // Shell holds 60000 of 80000, so its allowance is 72 × 0.75 = 54 hours (2 d 06:00). Its 75 % of
  // 5 d 06:00 is 94.5 hours (3 d 22:30), which gives 40.5 hours lost (1 d 16:30).
  EXPECT_EQ(Texts(Band(doc, "qrbTankerProRata")), (Strings{"Share of:",
                                                           "Shell",
                                                           "Time allowed:",
                                                           "2",
                                                           "d",
                                                           "06:00",
                                                           "Pro Rata Allowance",
                                                           "Time used:",
                                                           "3",
                                                           "d",
                                                           "22:30",
                                                           "Share:",
                                                           "75.00",
                                                           "%",
                                                           "of",
                                                           "5",
                                                           "d",
                                                           "06:00",
                                                           "Time lost:",
                                                           "1",
                                                           "d",
                                                           "16:30"}));
  // 40.5 hours at 24,000 per day is 24000 × 40.5 / 24 = 40,500.00.
  EXPECT_EQ(Texts(Band(doc, "qrbTankerProRataDue")),
            (Strings{"Partner demurrage due:", "1 d 16:30", "hrs pro rata at", "USD", "24,000.00",
                     "/day =", "USD", "40,500.00"}));
  EXPECT_EQ(
      Texts(Band(doc, "qrbCalculatedTimeAllowed")),
      (Strings{"Pro rata allowance", "hours", "54:00", "( 60,000.000 / 80,000.000 ) * 3 d 00:00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbMinTimeAllowed")),
            (Strings{"Min.time allowance", "hours", "24:00"}));

  // BP's pro rata allowance would be 72 × 0.25 = 18 hours, below the 24-hour minimum, so the
  // minimum is used. Its 25 % of 126 hours is 31.5 hours, which gives 7.5 hours lost and 7,500.00.
  Report.ProRataIndex = 1;
  const TReportDocument second = Build();
  EXPECT_EQ(Texts(Band(second, "qrbTankerProRata")).at(6), "Minimum Allowance");
  EXPECT_EQ(Texts(Band(second, "qrbTankerProRataDue")).back(), "7,500.00");

  // With decimal days on, the partner line's unit label changes to days.
  Settings.ShowDecimalDayResult = true;
  EXPECT_EQ(Texts(Band(Build(), "qrbTankerProRataDue")).at(2), "days pro rata at");
}

class OnTimeMoneyBlockTest : public ResultBandsTest {
protected:
  // Two tanker partners on time (60 % and 40 %) at a port of 36 hours' allowance with a
  // commission of 1.25 %: 5 days 12 hours used, 4 days on demurrage.
  void OnTimePort(bool tiered) {
    Settings.ProRataCalculation = TProRataCalcMethod::prcOnTimeForTankers;
    Calc.Voyage.PortMode = TPortMode::NonReversible;
    TPortRec& port = LoadingPort(0, "Rotterdam");
    port.PortLoadUnits = TLoadUnits::load_hours;
    port.PortLoadRate = 36.0;
    port.PortDemurrageRate = 38000.0;
    port.PortCommissionPct = 1.25;
    port.LayTimeCountFrom = {Monday, 6 * 60, "NOR + 6 hours"};
    port.LayTimeOpCompleted = {Monday + 5, 18 * 60, "Hoses off"};
    port.UseTieredDemurrage = tiered;
    TTieredRates& rates = Item(0).TieredDemurrageRates;
    rates.DefaultsFrom(38000.0);
    TTieredRate& second = rates.Add();
    second.FromDay = 3;
    second.Rate = 45000.0;
    SoF(0, Monday + 5, 18 * 60, TFactCode::full_tfact, 100);
    Calc.ProRata.Add().ProRataRec = {"Meridian", "", 600000.0};
    Calc.ProRata.Add().ProRataRec = {"Nordsee", "", 400000.0};
    // 36 hours allowed against 5 d 12:00 (132 hours) used gives 96 hours, or 4 days, of demurrage.
    // The first partner's 60 % is 79.2 hours used against 21.6 allowed, so 57.6 hours (2.4 days)
    // lost.
    CalculateVoyage(Calc);
  }
};

TEST_F(OnTimeMoneyBlockTest, TieredTotalIsThePortsOwnDemurrageUnderItsTierRows) {
  OnTimePort(true);
  const TReportDocument doc = Build();
  // The tier rows of the port add up to 159,000.00, its demurrage, which the total shows and the
  // commission is taken from; the partner's 91,200.00 is in the partner's band only.
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDueTiered", 0)).back(), "114,000.00");
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDueTiered", 1)).back(), "45,000.00");
  EXPECT_EQ(Texts(Band(doc, "qrbTieredSummary")), (Strings{"Demurrage due:", "USD", "159,000.00"}));
  // 1.25 % of 159,000.00 is 1,987.50, which leaves 157,012.50.
  EXPECT_EQ(Texts(Band(doc, "qrbCommission")),
            (Strings{"Less", "1.25", "% Commission", "USD", "1,987.50", "Amount due", "USD",
                     "157,012.50"}));
  // The partner's 2.4 days stay within the first tier, so 2.4 × 38,000 = 91,200.00.
  EXPECT_EQ(Texts(Band(doc, "qrbTankerProRataDue")).back(), "91,200.00");
}

TEST_F(OnTimeMoneyBlockTest, CommissionLineHasThePortsDemurrageAboveIt) {
  OnTimePort(false);
  const TReportDocument doc = Build();
  // The port's amount and commission bands come before the partner's bands.
  EXPECT_EQ(ResultNames(doc), (Strings{"qrbAmountDue", "qrbCommission", "qrbTankerProRata",
                                       "qrbTankerProRataDue", "qrbTankerProRataCommission"}));
  // Without tiers, 4 days at 38,000 is 152,000.00; 1.25 % of it is 1,900.00, which leaves
  // 150,100.00.
  EXPECT_EQ(Texts(Band(doc, "qrbAmountDue")),
            (Strings{"Demurrage due:", "4 d 00:00", "hrs  at", "USD", "38,000.00", "/day =", "USD",
                     "152,000.00"}));
  EXPECT_EQ(Texts(Band(doc, "qrbCommission")),
            (Strings{"Less", "1.25", "% Commission", "USD", "1,900.00", "Amount due", "USD",
                     "150,100.00"}));
}

} // namespace
} // namespace laytime::test
