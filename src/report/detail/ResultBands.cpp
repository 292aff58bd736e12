// The result of a port: its time account and the amount line of time saved or lost.
#include "report/detail/ReportRunBuilder.h"

#include "core/DailyRates.h"
#include "core/NumberText.h"

namespace laytime::detail {

// Lays out the result of a port: an optional time account of time allowed, used and saved or lost,
// and then the amount line of despatch, demurrage or detention. After that come the tier rows, the
// group and averaged results, the commission, and the balance and partner bands. BuildResults uses
// the port-mode conditions to decide which of these parts appear and in what order. The other
// methods turn a port's minutes and rates into a TAmountLine, which AddAmountLine then lays out as
// a band. The time text follows ShowDecimalDayResult and, for lost time, whether the rate is per
// hour.
void TReportRunBuilder::BuildResults() {
  const TPortRec& port = Port();
  // A CQD port produces this section even where ShowsPortResult is false; in NonReversible mode it
  // skips the time account but still gets the detention line.
  const bool produced = ShowsPortResult() || IsCQD();
  bool amountPrinted = false;
  bool tieredTotalPrinted = false;

  // When pro rata is printed per port, the commission band is left out here.
  const bool commissionFollows = CommissionApplies() && !FVoyage.ProRataPerPort;
  if (produced) {
    // When shares are on time and a partner item exists, the partner bands replace the port's own
    // time account.
    const bool sharesOnTime = OnTimeMethod() && FCalc.ProRata.CountItems() > 0;
    if (ShowsPortResult() && !sharesOnTime) {
      BuildPortResult();
    }
    if (HasAmountBlock() && !IsAveragedLast()) {
      // The partners' shares on time take the place of the port's amount, except where the
      // port's commission line follows: it is the port's demurrage the commission is taken
      // from, so that demurrage is printed above it.
      const bool replaced = (sharesOnTime && !commissionFollows) ||
                            (port.UseTieredDemurrage && TieredAmountPositive());
      // With tiered demurrage above zero, the tiered summary takes the place of the plain amount
      // line.
      if (!replaced) {
        AddAmountLine(PortAmountLine());
        amountPrinted = true;
      }
    }
    if (amountPrinted) {
      BuildSharePerPort();
    }
    if (port.UseTieredDemurrage) {
      BuildTierRows();
      if (TieredAmountPositive()) {
        BuildTieredSummary();
        tieredTotalPrinted = true;
      }
    }
    // The shares follow whichever total was printed. Because the tiered case replaces the amount
    // line, the two never both print.
    if (tieredTotalPrinted && !amountPrinted) {
      BuildSharePerPort();
    }
  }
  // Every group port adds its line to the group account, and only the group's last port adds the
  // group's result.
  if (IsGroupPort()) {
    BuildGroupAccount();
    if (IsGroupLastPort()) {
      BuildGroupResult();
    }
  }
  if (IsAveragedLast()) {
    BuildAveragedResult();
  }
  if (commissionFollows) {
    BuildCommission(CommissionOfOwner());
  }
  BuildBalance();
  BuildBalanceNoDespatch();
  BuildProRata();
  BuildTankerProRata();
  BuildTankerProRataBalance();
}

void TReportRunBuilder::DaysClockCaptions(TBandBuilder& b, double daysLeft, double daysRight,
                                          double d, double clock, TDuration minutes, TStyle style) {
  std::string days;
  std::string time;
  ShowDaysAndTime(minutes, &days, time);
  b.Right(daysLeft, daysRight, days, style);
  b.Text(d, 10.0, "d", TCaptionAlign::Left, style);
  b.Text(clock, 35.0, time, TCaptionAlign::Left, style);
}

void TReportRunBuilder::AccountRow(TBandBuilder& b, const std::string& label, TDuration minutes,
                                   TStyle style) {
  b.Text(0.0, AccountLabelWidth, label, TCaptionAlign::Left, style);
  DaysClockCaptions(b, AccountDaysLeft, AccountDaysRight, AccountD, AccountClock, minutes, style);
}

void TReportRunBuilder::WaitedBeside(TBandBuilder& b, TDuration waited) {
  // Waited time of zero or less prints nothing beside the row.
  if (waited <= 0) {
    return;
  }
  b.Text(SideLabel, SideDaysLeft - SideLabel, "thereof waited:");
  DaysClockCaptions(b, SideDaysLeft, SideDaysRight, SideD, SideClock, waited);
}

void TReportRunBuilder::BuildPortResult() {
  const TPortRec& port = Port();
  TBandBuilder b("qrbPortResult", BodyFont, BodyRow);
  b.Rule(0.0, Width());
  AccountRow(b, "Time allowed:", port.TimeAllowed);
  b.NextRow();
  // Time used includes the waiting time, and the waited part is then shown beside it.
  AccountRow(b, "Time used:", UsedAndWaited(port.TimeUsed, port.TimeWaited));
  WaitedBeside(b, port.TimeWaited);
  b.NextRow();
  b.Rule(0.0, AccountRuleRight);
  // Only an M1 above zero counts as saved time, so an M1 of exactly 0 prints as zero time lost.
  if (port.M1 > 0) {
    AccountRow(b, "Time saved", PortSavedFigure(), TStyle::Bold);
  } else {
    // Lost time is stored as negative minutes; an M1 of -90 prints as 90 minutes.
    AccountRow(b, "Time lost", Magnitude(port.M1), TStyle::Bold);
  }
  b.NextRow();
  b.Rule(0.0, Width());
  Add(b);
}

TDuration TReportRunBuilder::PortSavedFigure() const {
  const TPortRec& port = Port();
  // In the saved-time despatch mode the port's TimeSaved is shown; in every other mode M1 is
  // shown.
  return port.PortDespatchMode == TCalcDespatch::calcSavedtime ? port.TimeSaved : port.M1;
}

void TReportRunBuilder::SavedTime(TAmountLine& line, TDuration minutes) const {
  if (FSettings.ShowDecimalDayResult) {
    line.Time = FFigures.DecimalDays(minutes);
    line.TimeUnit = "days at";
    return;
  }
  line.Time = FFigures.DaysAndClock(minutes);
  line.TimeUnit = "hrs  at";
}

void TReportRunBuilder::LostTime(TAmountLine& line, TDuration minutes, const char* daysUnit,
                                 const char* hoursUnit) const {
  if (!FSettings.ShowDecimalDayResult) {
    line.Time = FFigures.DaysAndClock(minutes);
    line.TimeUnit = hoursUnit;
    return;
  }
  // A rate per hour makes the lost time show as decimal hours, so that it matches the rate unit.
  if (FFigures.PerHour()) {
    line.Time = FFigures.DecimalHours(minutes);
    line.TimeUnit = hoursUnit;
    return;
  }
  line.Time = FFigures.DecimalDays(minutes);
  line.TimeUnit = daysUnit;
}

void TReportRunBuilder::SetRate(TAmountLine& line, double dailyRate) const {
  const TFigureTexts::TRate rate = FFigures.RateByUnit(dailyRate);
  line.Rate = rate.Rate;
  line.RateUnit = rate.Unit;
}

// Used when time was saved but despatch is disabled: the line shows zero days and zero amount, at
// the demurrage rate.
TAmountLine TReportRunBuilder::ZeroDemurrageLine(double demurrageRate) const {
  TAmountLine line;
  line.Caption = "Demurrage due:";
  line.Time = RealToStr(0.0, FSettings.DayDecimals, true, FRun.Format);
  line.TimeUnit = "days at";
  SetRate(line, demurrageRate);
  line.Amount = 0.0;
  return line;
}

TAmountLine TReportRunBuilder::PortAmountLine() const {
  const TPortRec& port = Port();
  // In the averaged mode the amount of the voyage's only port is priced from the voyage set,
  // at the voyage's rates, which the line then shows.
  const bool averaged = Mode() == TPortMode::AllAverage;
  const double demurrageRate = averaged
                                   ? FVoyage.DemurrageRateAllPorts
                                   : EffectiveDailyRate(port.CargoQuantity, port.PortDemurrageRate,
                                                        FTemplate.PerUnitRateLimit);
  // Saved time earns nothing when despatch is disabled, so a zero demurrage line takes the place
  // of the despatch line.
  if (port.M1 > 0 && FVoyage.DespatchDisabled) {
    return ZeroDemurrageLine(demurrageRate);
  }
  TAmountLine line;
  if (port.M1 > 0) {
    line.Caption = "Despatch due:";
    SavedTime(line, PortSavedFigure());
    SetRate(line, averaged ? FVoyage.DespatchRateAllPorts
                           : EffectiveDailyRate(port.CargoQuantity, port.PortDespatchRate,
                                                FTemplate.PerUnitRateLimit));
    // In averaged mode the amount comes from the voyage set, matching the voyage rate shown on the
    // line.
    line.Amount = averaged ? FVoyage.DespatchAllPorts : port.Despatch;
    return line;
  }
  const bool cqd = IsCQD();
  line.Caption = cqd ? "Detention due:" : "Demurrage due:";
  line.RuledAbove = cqd;
  // Tiered demurrage shows no rate and no "at" in the unit.
  if (port.UseTieredDemurrage) {
    LostTime(line, Magnitude(port.M1), "days", "hrs");
  } else {
    LostTime(line, Magnitude(port.M1), "days at", "hrs  at");
    SetRate(line, demurrageRate);
  }
  line.Amount = averaged ? FVoyage.DemurrageAllPorts : port.Demurrage;
  return line;
}

void TReportRunBuilder::AddAmountLine(const TAmountLine& line) {
  TBandBuilder b("qrbAmountDue", BodyFont, BodyRow);
  if (line.RuledAbove) {
    b.Rule(0.0, Width());
  }
  b.Text(0.0, AmountCaptionWidth, line.Caption, TCaptionAlign::Left, TStyle::Bold);
  b.Right(AmountCaptionWidth, AmountTimeRight, line.Time);
  b.Text(AmountTimeUnit, AmountCurrency1 - AmountTimeUnit, line.TimeUnit);
  b.Text(AmountCurrency1, 30.0, FVoyage.Currency);
  b.Right(AmountCurrency1 + 30.0, AmountRateRight, line.Rate);
  b.Text(AmountRateUnit, AmountCurrency2 - AmountRateUnit, line.RateUnit);
  b.Text(AmountCurrency2, AmountValueLeft - AmountCurrency2, FVoyage.Currency, TCaptionAlign::Left,
         TStyle::Bold);
  b.Right(AmountValueLeft, Width(), FFigures.Money(line.Amount), TStyle::Bold);
  b.NextRow();
  // The closing rule is left off when commission applies.
  if (!CommissionApplies()) {
    b.Rule(0.0, Width());
  }
  Add(b);
}

} // namespace laytime::detail
