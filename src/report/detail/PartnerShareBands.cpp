// The partners' shares: per port and for the voyage on quantity, the tanker shares on time.
#include "report/detail/ReportRunBuilder.h"

#include "core/DayTime.h"
#include "report/PaidAmounts.h"
#include "report/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace laytime::detail {

void TReportRunBuilder::ShareRows(TBandBuilder& b, double quantity, double total, double percentage,
                                  double amount, TStyle amountStyle) {
  // Two rows: the partner's charterer name, wrapped, then quantity, "of" total quantity, "="
  // percentage "%", and the share amount in amountStyle. The partner is always FPartner.
  b.Text(0.0, AmountCaptionWidth, "Share of:");
  b.WrappedText(AmountCaptionWidth, Width() - AmountCaptionWidth,
                FCalc.ProRata.GetItem(FPartner).ProRataRec.Charterer, FRun.Metrics);
  b.NextRow();
  b.Text(0.0, AmountCaptionWidth, "Cargo quantity:");
  b.Right(AmountCaptionWidth, ShareQtyRight, FFigures.Quantity(quantity));
  b.Text(ShareOf, 15.0, "of");
  b.Right(ShareOf + 15.0, ShareTotalRight, FFigures.Quantity(total));
  b.Text(ShareEquals, 10.0, "=");
  b.Right(ShareEquals + 10.0, SharePctRight, FFigures.SharePct(percentage));
  b.Text(SharePctSign, 10.0, "%");
  b.Text(AmountCurrency2, AmountValueLeft - AmountCurrency2, FVoyage.Currency, TCaptionAlign::Left,
         TStyle::Bold);
  b.Right(AmountValueLeft, Width(), FFigures.Money(amount), amountStyle);
  b.NextRow();
}

void TReportRunBuilder::BuildSharePerPort() {
  if (!(PartnersPresent() && FVoyage.ProRataPerPort && OnQuantityMethod())) {
    return;
  }
  // Only when partners exist, the calculation is pro rata per port and on the quantity method.
  const TDetailView d = Detail();
  TBandBuilder b("qrbProRataSharePerPort", BodyFont, BodyRow);
  // The share is the absolute value of demurrage less despatch, so it prints without a sign
  // whichever side is larger.
  ShareRows(b, d.Quantity, FCalc.ProRata.TotalQuantityForPort(FPort), d.Percentage,
            std::abs(PaidDifference(d.DemurrageAmount.ToDouble(), d.DespatchAmount.ToDouble())),
            TStyle::BoldUnderline);
  Add(b);
  // On the last port, with the summary setting on, the partner's totals follow, with a balance of
  // demurrage less despatch less commission.
  if (IsLastPort() && FSettings.PrintMultiplePortSummary) {
    const TProRataItem& partner = FCalc.ProRata.GetItem(FPartner);
    const double demurrage = partner.TotalDemurrageValue().ToDouble();
    const double despatch = partner.TotalDespatchValue().ToDouble();
    const double commission = partner.TotalCommissionValue().ToDouble();
    TBandBuilder t("qrbProRataSharePerPortBalance", BodyFont, BodyRow);
    BalanceRow(t, "Total Demurrage net", "", demurrage);
    BalanceRow(t, "Total Despatch", "", despatch);
    BalanceRow(t, "Total Commission", "", commission);
    t.Rule(AmountCurrency2, Width());
    BalanceRow(t, "Balance:", "", PaidDifference(PaidDifference(demurrage, despatch), commission),
               TStyle::Bold);
    t.Rule(AmountCurrency2, Width(), TRuleStyle::Double);
    Add(t);
  }
}

void TReportRunBuilder::BuildProRata() {
  // The voyage share applies only on the last port, when partners exist on the quantity method and
  // the calculation is not pro rata per port.
  if (!(IsLastPort() && PartnersPresent() && OnQuantityMethod() && !FVoyage.ProRataPerPort)) {
    return;
  }
  const TProRataItem& partner = FCalc.ProRata.GetItem(FPartner);
  const TNetAmounts net = GetNetAmounts(FCalc);
  // An empty percentage counts as 0 here, which gives a zero share; ShareRows still gets the raw
  // value to print.
  const double percentage = EmptyToZero(partner.Percentage());
  double share = 0.0;
  // With despatch disabled and despatch larger than net demurrage, the share stays 0. Otherwise it
  // is a percentage of the absolute net: a net of 6000 at 25 % gives 1500.
  if (!(FVoyage.DespatchDisabled && net.Despatch > net.DemurrageNet)) {
    share = std::abs(PaidDifference(net.DemurrageNet, net.Despatch)) * percentage / 100.0;
  }
  TBandBuilder b("qrbProRata", BodyFont, BodyRow);
  b.Gap(2.0);
  ShareRows(b, partner.ProRataRec.Quantity, FCalc.ProRata.TotalQuantity(), partner.Percentage(),
            share, TStyle::Bold);
  b.Rule(0.0, Width());
  Add(b);
}

void TReportRunBuilder::BuildTankerProRata() {
  if (!OnTimeWithPartners()) {
    return;
  }
  const TPortRec& port = Port();
  const TDetailView d = Detail();
  TBandBuilder b("qrbTankerProRata", BodyFont, BodyRow);
  b.Gap(2.0);
  b.Text(0.0, AccountLabelWidth, "Share of:");
  b.WrappedText(AccountDaysLeft, Width() - AccountDaysLeft,
                FCalc.ProRata.GetItem(FPartner).ProRataRec.Charterer, FRun.Metrics);
  b.NextRow();
  // The time account: allowed, used with its share of the port's time, then a rule and the
  // difference as saved or lost.
  AccountRow(b, "Time allowed:", d.AllocatedMinutes);
  b.Text(SideLabel, Width() - SideLabel,
         d.LessThanMinimum ? "Minimum Allowance" : "Pro Rata Allowance");
  b.NextRow();
  AccountRow(b, "Time used:", d.SharedMinutes);
  b.Text(SideLabel, 30.0, "Share:");
  b.Right(SideLabel + 25.0, 365.0, FFigures.SharePct(d.Percentage));
  b.Text(368.0, 10.0, "%");
  b.Text(382.0, 15.0, "of");
  DaysClockCaptions(b, 395.0, 425.0, 429.0, 439.0, UsedAndWaited(port.TimeUsed, port.TimeWaited));
  b.NextRow();
  b.Rule(0.0, AccountRuleRight);
  const TDuration balance = Difference(d.AllocatedMinutes, d.SharedMinutes);
  // Only a positive balance counts as saved; zero prints as time lost with a zero duration.
  if (balance > 0) {
    AccountRow(b, "Time saved:", balance, TStyle::Bold);
  } else {
    AccountRow(b, "Time lost:", Magnitude(balance), TStyle::Bold);
  }
  b.NextRow();
  b.Rule(0.0, Width());
  Add(b);

  TAmountLine line;
  line.Caption = "Partner demurrage due:";
  // Lost time is clamped at zero, so a partner who saved time shows no lost time on the demurrage
  // line.
  LostTime(line, std::max(Difference(d.SharedMinutes, d.AllocatedMinutes), 0), "days pro rata at",
           "hrs pro rata at");
  SetRate(line, port.PortDemurrageRate);
  TBandBuilder due("qrbTankerProRataDue", BodyFont, BodyRow);
  due.Text(0.0, AmountCaptionWidth, line.Caption, TCaptionAlign::Left, TStyle::Bold);
  due.Right(AmountCaptionWidth, AmountTimeRight, line.Time);
  due.Text(AmountTimeUnit, AmountCurrency1 - AmountTimeUnit, line.TimeUnit);
  due.Text(AmountCurrency1, 30.0, FVoyage.Currency);
  due.Right(AmountCurrency1 + 30.0, AmountRateRight, line.Rate);
  due.Text(AmountRateUnit, AmountCurrency2 - AmountRateUnit, line.RateUnit);
  due.Text(AmountCurrency2, AmountValueLeft - AmountCurrency2, FVoyage.Currency);
  due.Right(AmountValueLeft, Width(), FFigures.Money(d.DemurrageAmount), TStyle::Bold);
  due.NextRow();
  Add(due);

  const double pct = EmptyToZero(port.PortCommissionPct);
  // Commission rows appear only when the calculation is not pro rata per port and the port has a
  // non-zero commission percentage.
  if (!FVoyage.ProRataPerPort && pct != 0.0) {
    TBandBuilder c("qrbTankerProRataCommission", BodyFont, BodyRow);
    // The amount due is what the printed demurrage less the printed commission leaves.
    const double net =
        PaidDifference(PaidDifference(d.DemurrageAmount.ToDouble(), d.DespatchAmount.ToDouble()),
                       d.CommissionAmount.ToDouble());
    CommissionRows(c, FFigures.SharePct(port.PortCommissionPct), d.CommissionAmount.ToDouble(),
                   net);
    Add(c);
  }
}

void TReportRunBuilder::BuildTankerProRataBalance() {
  // Only on the last port, on the time method with partners, and when there is more than one port.
  if (!(IsLastPort() && OnTimeWithPartners() && FPortCount > 1)) {
    return;
  }
  TBandBuilder b("qrbTankerProRataBalance", BodyFont, BodyRow);
  b.Gap(2.0);
  b.Rule(AmountCurrency2, Width());
  BalanceRow(b, "Total Amount due", "", FCalc.ProRata.GetItem(FPartner).NetAmountDue().ToDouble(),
             TStyle::Bold);
  b.Rule(AmountCurrency2, Width(), TRuleStyle::Double);
  Add(b);
}

} // namespace laytime::detail
