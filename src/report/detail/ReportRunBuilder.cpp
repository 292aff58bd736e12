// The walk over passes and ports, and the conditions that decide which bands a port gets.
#include "report/detail/ReportRunBuilder.h"

#include "report/ReportPaging.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace laytime::detail {

// Builds one run of the result report by walking every port once per partner pass, choosing from
// the voyage's port mode which bands each port gets, and paginating the collected bands at the
// end. The constructor records the highest loading and discharging port indexes, and the group
// conditions compare the current port against them. Build sets FPartner, then moves FPort over all
// ports and calls BuildPort for each, which appends bands to FDoc.Body. The condition helpers read
// FPort and FPartner, so they only make sense during that walk. Small free helpers clamp duration
// arithmetic to the range of a duration and fill %s markers in a format text.
TDuration Magnitude(TDuration minutes) {
  // Negating the minimum would overflow, because its size is one more than the maximum, so the
  // maximum is returned instead.
  if (minutes == std::numeric_limits<TDuration>::min()) {
    return std::numeric_limits<TDuration>::max();
  }
  return minutes < 0 ? -minutes : minutes;
}

namespace {

// Callers widen to 64 bits before adding or subtracting, so the raw result cannot overflow before
// it is clamped; the maximum plus one clamps back to the maximum.
TDuration HeldInRange(std::int64_t minutes) {
  return static_cast<TDuration>(std::clamp<std::int64_t>(
      minutes, std::numeric_limits<TDuration>::min(), std::numeric_limits<TDuration>::max()));
}

} // namespace

TDuration UsedAndWaited(TDuration used, TDuration waited) {
  // The cast comes before the addition so the sum is taken in 64 bits.
  return HeldInRange(static_cast<std::int64_t>(used) + waited);
}

TDuration Difference(TDuration a, TDuration b) {
  return HeldInRange(static_cast<std::int64_t>(a) - b);
}

// Fills the %s markers from left to right with a, b and c. When the markers run out, the remaining
// arguments are dropped, and markers after the third stay as text; "%s of %s" with "3" and "10"
// gives "3 of 10".
std::string Formatted(const char* format, const std::string& a, const std::string& b,
                      const std::string& c) {
  std::string out = format;
  for (const std::string* arg : {&a, &b, &c}) {
    const auto at = out.find("%s");
    if (at == std::string::npos) {
      break;
    }
    out.replace(at, 2, *arg);
  }
  return out;
}

TReportRunBuilder::TReportRunBuilder(const TResultReport& report, const TCalculation& calculation,
                                     const TReportRun& run)
    : FReport(report), FCalc(calculation), FVoyage(calculation.Voyage),
      FTemplate(calculation.TemplateSettings), FSettings(calculation.ProgramSettings()), FRun(run),
      FFigures(run.Format, calculation.ProgramSettings()), FPortCount(calculation.Ports.Count()) {
  // Later indexes overwrite earlier ones, so each field ends as the highest matching port index,
  // or stays -1 when no port has that operation.
  for (int i = 0; i < FPortCount; ++i) {
    const TPortRec& port = FCalc.Ports.GetItem(i).PortData;
    if (port.OpLoading) {
      FLastLoadingPort = i;
    }
    if (port.OpDischarging) {
      FLastDischargingPort = i;
    }
  }
}

TReportDocument TReportRunBuilder::Build() {
  BuildPageFrame();
  if (FPortCount > 0) {
    FPartner = FReport.PrintAllProRata ? 0 : FReport.ProRataIndex;
    while (true) {
      for (FPort = 0; FPort < FPortCount; ++FPort) {
        BuildPort();
      }
      // Checked before FPartner is increased, so the condition looks at the pass that just ended.
      if (!MorePassesFollow()) {
        break;
      }
      ++FPartner;
    }
  }
  // Pagination runs only after every port of every pass has added its bands.
  PaginateReport(FDoc);
  return std::move(FDoc);
}

bool TReportRunBuilder::MorePassesFollow() const {
  const int lines = PartnerLines();
  return FReport.PrintAllProRata && FPartner < lines - 1 &&
         !(FPartner + 2 == lines && FCalc.ProRata.IsEmptyRec(lines - 1));
}

// There are no partners when there are no lines, or when the single line is empty.
bool TReportRunBuilder::PartnersPresent() const {
  const int lines = PartnerLines();
  return lines > 0 && !(lines == 1 && FCalc.ProRata.IsEmptyRec(0));
}

bool TReportRunBuilder::OnTimeMethod() const {
  return FSettings.ProRataCalculation == TProRataCalcMethod::prcOnTimeForTankers;
}

// In the one-sided reversible modes a port joins the group only if it performs that operation; the
// other two reversible modes take every port, and the remaining modes form no group.
bool TReportRunBuilder::IsGroupPort() const {
  switch (Mode()) {
  case TPortMode::LoadingReversible:
    return Loads();
  case TPortMode::DischargingReversible:
    return Discharges();
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
    return true;
  case TPortMode::Undef_PortMode:
  case TPortMode::NonReversible:
  case TPortMode::AllAverage:
    break;
  }
  return false;
}

// The last port of a group is the highest port index with the group's operation, as recorded by
// the constructor; in AllReversible it is the voyage's last port.
bool TReportRunBuilder::IsGroupLastPort() const {
  const bool lastLoading = Loads() && FPort == FLastLoadingPort;
  const bool lastDischarging = Discharges() && FPort == FLastDischargingPort;
  switch (Mode()) {
  case TPortMode::LoadingReversible:
    return lastLoading;
  case TPortMode::DischargingReversible:
    return lastDischarging;
  case TPortMode::LoadDischReversible:
    return lastLoading || lastDischarging;
  case TPortMode::AllReversible:
    return IsLastPort();
  case TPortMode::Undef_PortMode:
  case TPortMode::NonReversible:
  case TPortMode::AllAverage:
    break;
  }
  return false;
}

// A port prints its own time account when it is not pooled: ports outside the group in the
// one-sided reversible modes, non-CQD ports in NonReversible, and every port in AllAverage.
bool TReportRunBuilder::ShowsPortResult() const {
  switch (Mode()) {
  case TPortMode::NonReversible:
    return !IsCQD();
  case TPortMode::LoadingReversible:
    return !Loads();
  case TPortMode::DischargingReversible:
    return !Discharges();
  case TPortMode::AllAverage:
    return true;
  case TPortMode::Undef_PortMode:
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
    break;
  }
  return false;
}

// A port gets an amount line when it is priced on its own or is the last port of an averaged
// voyage; in every other case it gets one only when it closes a reversible group.
bool TReportRunBuilder::HasAmountBlock() const {
  switch (Mode()) {
  case TPortMode::NonReversible:
    return true;
  case TPortMode::LoadingReversible:
    if (!Loads()) {
      return true;
    }
    break;
  case TPortMode::DischargingReversible:
    if (!Discharges()) {
      return true;
    }
    break;
  case TPortMode::AllAverage:
    if (IsLastPort()) {
      return true;
    }
    break;
  case TPortMode::Undef_PortMode:
  case TPortMode::LoadDischReversible:
  case TPortMode::AllReversible:
    break;
  }
  return IsGroupLastPort();
}

bool TReportRunBuilder::IsAveragedLast() const {
  // Requiring more than one port keeps a single-port averaged voyage on the port's own amount
  // line, which PortAmountLine then prices from the voyage set.
  return Mode() == TPortMode::AllAverage && IsLastPort() && FPortCount > 1;
}

bool TReportRunBuilder::IsVoyageLast() const {
  return Mode() != TPortMode::AllReversible && Mode() != TPortMode::AllAverage && IsLastPort();
}

bool TReportRunBuilder::CommissionApplies() const {
  if (!HasAmountBlock()) {
    return false;
  }
  const TPortRec& port = Port();
  // A group's commission counts only when its percentage is above 0 and its M1 is below 0, that is
  // when time was lost.
  const bool loadingGroup = FVoyage.CommissionLoading > 0 && FVoyage.M1Loading < 0;
  const bool dischargingGroup = FVoyage.CommissionDischarging > 0 && FVoyage.M1Discharging < 0;
  switch (Mode()) {
  case TPortMode::NonReversible:
    return port.Commission > 0;
  case TPortMode::LoadingReversible:
    return Loads() ? loadingGroup : port.Commission > 0;
  case TPortMode::DischargingReversible:
    return Discharges() ? dischargingGroup : port.Commission > 0;
  case TPortMode::LoadDischReversible:
    return (Loads() && loadingGroup) || (Discharges() && dischargingGroup);
  case TPortMode::AllReversible:
  case TPortMode::AllAverage:
    // Both all-port modes take the voyage-wide commission and M1 instead of the port's own.
    return FVoyage.CommissionAllPorts > 0 && FVoyage.M1AllPorts < 0;
  case TPortMode::Undef_PortMode:
    break;
  }
  return false;
}

bool TReportRunBuilder::TieredAmountPositive() const {
  return Port().Demurrage > 0;
}

TDetailView TReportRunBuilder::Detail() const {
  TDetailView view;
  // A partner line that has no detail for this port gives the default view, in which every value
  // is zero.
  const TProRataPortCalculation* detail = FCalc.ProRata.GetItem(FPartner).FindPortDetails(FPort);
  if (detail == nullptr) {
    return view;
  }
  view.Quantity = detail->Quantity();
  view.Percentage = detail->Percentage();
  view.AllowanceBeforeMinimum = detail->PortTimeAllowanceBeforeMinimum();
  view.AllocatedMinutes = detail->AllocatedMinutes();
  view.SharedMinutes = detail->SharedMinutes();
  view.LessThanMinimum = detail->LessThanMinimum();
  view.DemurrageAmount = detail->DemurrageAmount();
  view.DespatchAmount = detail->DespatchAmount();
  view.CommissionAmount = detail->CommissionAmount();
  return view;
}

void TReportRunBuilder::BuildPort() {
  const std::size_t firstBand = FDoc.Body.size();
  // Reset for each port, so the statement of facts prints its first date and sums its minutes from
  // zero.
  FLastPrintedDate = EmptyDay;
  FRunningTotal = 0;
  // The voyage header and memo open each pass, before its first port.
  if (FPort == 0) {
    BuildVoyageHeader();
    BuildVoyageMemo();
  }
  BuildPortDetails();
  BuildAddAllowance();
  BuildCalculatedTimeAllowed();
  BuildMinTimeAllowed();
  BuildRates();
  BuildPortShex();
  BuildPreAdvise();
  BuildSpacer();
  BuildDateTimeInfo();
  BuildStatementOfFacts();
  BuildResults();
  if (FSettings.PrintPortTimeline) {
    // The time line is a page of its own after the port's result.
    FDoc.Body.back().PageBreakAfter = true;
    BuildTimelinePage();
  }
  // A page break follows a port only when another port or pass comes after it and this port added
  // bands, so the break never lands on a band of an earlier port.
  if ((MorePortsFollow() || MorePassesFollow()) && FDoc.Body.size() > firstBand) {
    FDoc.Body.back().PageBreakAfter = true;
  }
}

} // namespace laytime::detail
