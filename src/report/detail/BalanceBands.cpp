// The voyage balance of demurrage against despatch, and the total when despatch is disabled.
#include "report/detail/ReportRunBuilder.h"

#include "report/PaidAmounts.h"
#include "report/ResultTexts.h"

#include <algorithm>

namespace laytime::detail {

void TReportRunBuilder::BalanceRow(TBandBuilder& b, const std::string& label,
                                   const std::string& word, double amount, TStyle labelStyle) {
  // One balance row: the label, an optional word, the currency and the amount, right-aligned to
  // the band's full width. labelStyle applies to the label and the amount only.
  b.Text(BalanceLabel, BalanceWord - BalanceLabel, label, TCaptionAlign::Left, labelStyle);
  b.Text(BalanceWord, AmountCurrency2 - BalanceWord, word);
  b.Text(AmountCurrency2, AmountValueLeft - AmountCurrency2, FVoyage.Currency);
  b.Right(AmountValueLeft, Width(), FFigures.Money(amount), labelStyle);
  b.NextRow();
}

bool TReportRunBuilder::VoyageSummaryApplies() const {
  // The voyage summary comes only at the end of the voyage, with the multiple-port summary setting
  // on, more than one port and no pro rata per port.
  return IsVoyageLast() && FSettings.PrintMultiplePortSummary && FPortCount > 1 &&
         !FVoyage.ProRataPerPort;
}

void TReportRunBuilder::BuildBalance() {
  if (!(VoyageSummaryApplies() && !FVoyage.DespatchDisabled && OnQuantityMethod())) {
    return;
  }
  const TNetAmounts net = GetNetAmounts(FCalc);
  TBandBuilder b("qrbBalance", BodyFont, BodyRow);
  b.Gap(2.0);
  BalanceRow(b, "Total Demurrage net", "", net.DemurrageNet);
  BalanceRow(b, "Total Despatch", "", net.Despatch);
  b.Rule(AmountCurrency2, Width());
  // The larger total comes first in PaidDifference, so the balance is printed without a sign and
  // the word names the side. Equal totals are shown as a Demurrage balance.
  if (net.DemurrageNet >= net.Despatch) {
    BalanceRow(b, "Balance:", "Demurrage", PaidDifference(net.DemurrageNet, net.Despatch),
               TStyle::Bold);
  } else {
    BalanceRow(b, "Balance:", "Despatch", PaidDifference(net.Despatch, net.DemurrageNet),
               TStyle::Bold);
  }
  b.Rule(AmountCurrency2, Width(), TRuleStyle::Double);
  Add(b);
}

void TReportRunBuilder::BuildBalanceNoDespatch() {
  if (!(VoyageSummaryApplies() && FVoyage.DespatchDisabled && !OnTimeWithPartners())) {
    return;
  }
  const TNetAmounts net = GetNetAmounts(FCalc);
  TBandBuilder b("qrbBalanceNoDespatch", BodyFont, BodyRow);
  b.Gap(2.0);
  b.Rule(AmountCurrency2, Width());
  // With despatch disabled, the total never goes below zero, even when despatch exceeds net
  // demurrage.
  BalanceRow(b, "Total Demurrage", "",
             std::max(PaidDifference(net.DemurrageNet, net.Despatch), 0.0), TStyle::Bold);
  b.Rule(AmountCurrency2, Width(), TRuleStyle::Double);
  Add(b);
}

} // namespace laytime::detail
