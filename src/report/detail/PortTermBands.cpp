// The port header bands: voyage header and remarks, port details, allowances, rates and SHEX.
#include "report/detail/ReportRunBuilder.h"

#include "core/DailyRates.h"
#include "core/DateText.h"
#include "core/DayTime.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "core/TimeText.h"
#include "report/ResultTexts.h"

#include <array>
#include <cstdint>

namespace laytime::detail {

namespace {

// The weekday of a SHEX day (0 Sunday ... 6 Saturday, an end day of the following week stored
// as 7..13), as the day number day + 1 names it; worked in 64 bits, since a damaged file may
// hold any value there.
std::string ShexWeekday(std::int32_t shexDay) {
  // Widened to 64 bits first, so INT32_MAX + 1 cannot overflow. Only values below −1 give an empty
  // name; −1 yields day number 0.
  const std::int64_t day = std::int64_t{shexDay} + 1;
  if (day < 0) {
    return {};
  }
  return WeekdayName(static_cast<TDayNumber>(day % 7), false);
}

} // namespace

void TReportRunBuilder::BuildVoyageHeader() {
  TBandBuilder b("qrbPortHeader", BodyFont, BodyRow);
  // Five label and value rows: three voyage information fields, the CP form, and the calculation
  // mode, with labels taken from the template.
  const std::array<std::pair<std::string, std::string>, 5> rows = {{
      {FTemplate.VoyInfo1Caption, FVoyage.VoyInfo1},
      {FTemplate.VoyInfo2Caption, FVoyage.VoyInfo2},
      {FTemplate.VoyInfo3Caption, FVoyage.VoyInfo3},
      {FTemplate.CPFormCaption, FVoyage.CPForm},
      {"Calculating", CalculationModeText(FVoyage)},
  }};
  b.Gap(2.0);
  for (const auto& [label, value] : rows) {
    b.WrappedText(0.0, TermLabelWidth, label, FRun.Metrics);
    b.WrappedText(TermUnit, Width() - TermUnit, value, FRun.Metrics);
    b.NextRow();
  }
  Add(b);
}

void TReportRunBuilder::BuildVoyageMemo() {
  // Remarks made only of whitespace produce no band at all.
  if (Trim(FVoyage.Remarks).empty()) {
    return;
  }
  TBandBuilder b("qrbVoyMemo", BodyFont, BodyRow);
  b.Text(0.0, TermLabelWidth, "Remarks");
  // The remarks are wrapped to the value column; the "Remarks" label sits on the first row only.
  for (std::string& line : b.Wrap(FVoyage.Remarks, Width() - TermUnit, FRun.Metrics)) {
    b.Text(TermUnit, Width() - TermUnit, std::move(line));
    b.NextRow();
  }
  Add(b);
}

TReportRunBuilder::TAllowanceSource TReportRunBuilder::AllowanceSource() const {
  // LoadDischReversible counts as a loading mode and a discharging mode, so either voyage-level
  // allowance can apply to it.
  const bool loadingModes =
      Mode() == TPortMode::LoadingReversible || Mode() == TPortMode::LoadDischReversible;
  const bool dischargingModes =
      Mode() == TPortMode::DischargingReversible || Mode() == TPortMode::LoadDischReversible;
  // Checked in order: the all-ports allowance, then loading, then discharging. The first match
  // wins; otherwise the port's own allowance is used with an empty note.
  if (FVoyage.AllPurposeAllPorts && Mode() == TPortMode::AllReversible) {
    return {"All purpose loading and discharging", FVoyage.LoadRateAllPorts,
            FVoyage.LoadUnitsAllPorts, FVoyage.AddAllowanceDaysAllPorts,
            FVoyage.AddAllowanceTimeAllPorts};
  }
  if (FVoyage.AllPurposeLoading && loadingModes && Loads()) {
    return {"Loading all purpose", FVoyage.LoadRateLoading, FVoyage.LoadUnitsLoading,
            FVoyage.AddAllowanceDaysLoading, FVoyage.AddAllowanceTimeLoading};
  }
  if (FVoyage.AllPurposeDischarging && dischargingModes && Discharges()) {
    return {"Discharging all purpose", FVoyage.LoadRateDischarging, FVoyage.LoadUnitsDischarging,
            FVoyage.AddAllowanceDaysDischarging, FVoyage.AddAllowanceTimeDischarging};
  }
  const TPortRec& port = Port();
  return {"", port.PortLoadRate, port.PortLoadUnits, port.PortAddAllowanceDays,
          port.PortAddAllowanceTime};
}

std::string TReportRunBuilder::PrintedCargoUnits() const {
  // Units are printed only when the quantity prints as non-empty text, so a blank quantity does
  // not leave units behind.
  return FFigures.Quantity(Port().CargoQuantity).empty() ? "" : Port().CargoUnits;
}

void TReportRunBuilder::BuildPortDetails() {
  const TPortRec& port = Port();
  TBandBuilder b("qrbPortDetails", BodyFont, BodyRow);
  b.Rule(0.0, Width());

  std::string operation;
  // A port that both loads and discharges is shown as "Loading / Discharging".
  if (port.OpLoading) {
    operation = "Loading";
  }
  if (port.OpDischarging) {
    operation += operation.empty() ? "Discharging" : " / Discharging";
  }
  b.Text(0.0, TermLabelWidth, operation);
  b.Text(TermUnit, 20.0, "at");
  b.WrappedText(TermUnit + 20.0, Width() - TermUnit - 20.0, port.PortName, FRun.Metrics,
                TStyle::Bold);
  b.NextRow();

  // A port flagged CQD outside the non-reversible mode was calculated with its allowance,
  // so the report describes it by the calculation that was made.
  const bool cqd = IsCQD();
  std::string basis = PortModeText(FVoyage, port);
  if (cqd) {
    // A DetentionTerminology setting of 1 names the basis "Detention"; any other value gives the
    // longer wording.
    basis = FSettings.DetentionTerminology == 1 ? "Detention" : "Customary quick despatch";
  }
  b.Text(0.0, TermLabelWidth, "Calculating");
  b.WrappedText(TermUnit, Width() - TermUnit, basis, FRun.Metrics);
  b.NextRow();

  const std::string quantity = FFigures.Quantity(port.CargoQuantity);
  const std::string cargoUnits = PrintedCargoUnits();
  b.Text(0.0, TermLabelWidth, "Cargo");
  b.Text(TermUnit, TermValueLeft - TermUnit, cargoUnits);
  b.Right(TermValueLeft, TermValueRight, quantity);
  b.WrappedText(TermText, Width() - TermText, port.CargoName, FRun.Metrics);
  b.NextRow();

  const TAllowanceSource source = AllowanceSource();
  std::string rate = FFigures.Quantity(source.Rate);
  std::string unit = LoadUnitText(source.Units, cargoUnits);
  // A CQD port shows "N/A" and no rate; otherwise a blank rate hides the unit as well.
  if (cqd) {
    unit = "N/A";
    rate.clear();
  } else if (Trim(rate).empty()) {
    unit.clear();
  }
  b.Text(0.0, TermLabelWidth, "Allowance");
  b.Text(TermUnit, TermValueLeft - TermUnit, unit);
  b.Right(TermValueLeft, TermValueRight, rate);
  b.WrappedText(TermText, Width() - TermText, source.Note, FRun.Metrics);
  b.NextRow();
  Add(b);
}

std::string TReportRunBuilder::LoadUnitText(TLoadUnits units, const std::string& cargoUnits) {
  std::string name;
  switch (units) {
  case TLoadUnits::load_units_p_day:
    name = "#/day";
    break;
  case TLoadUnits::load_units_p_hour:
    name = "#/hour";
    break;
  case TLoadUnits::load_days:
    name = "days";
    break;
  case TLoadUnits::load_hours:
    name = "hours";
    break;
  case TLoadUnits::load_undef:
    break;
  }
  if (name.empty()) {
    return "???";
  }
  const auto hash = name.find('#');
  // The '#' is replaced by the cargo units, so "mt" gives "mt/day"; empty cargo units leave
  // "/day".
  if (hash != std::string::npos) {
    name.replace(hash, 1, cargoUnits);
  }
  return name;
}

void TReportRunBuilder::BuildAddAllowance() {
  const TAllowanceSource source = AllowanceSource();
  // −32767 is an empty 16-bit value widened to 32 bits: no days were given either.
  const bool daysGiven = source.AddDays != EmptyDay && source.AddDays != EmptyTime;
  // The band is skipped when no days are given and either no time is given or the port is CQD.
  // Days given print even for CQD.
  if (!daysGiven && (source.AddTime == EmptyTime || IsCQD())) {
    return;
  }
  TBandBuilder b("qrbAddAllowance", BodyFont, BodyRow);
  b.Text(0.0, TermLabelWidth, "Add. allowance");
  b.Right(TermUnit, 160.0,
          daysGiven ? IntToStrOrEmpty(source.AddDays, false, FRun.Format) : std::string());
  // Only 1 and −1 take the singular; an absent day count still prints "days".
  b.Text(165.0, 30.0, daysGiven && (source.AddDays == 1 || source.AddDays == -1) ? "day" : "days");
  b.Right(195.0, 230.0, ZQTimeToStr(source.AddTime));
  b.Text(235.0, 40.0, "hh:mm");
  b.NextRow();
  Add(b);
}

void TReportRunBuilder::BuildCalculatedTimeAllowed() {
  // No band off the time method, or when the total quantity is empty or zero, since the formula
  // would divide by it.
  if (!OnTimeMethod() || EmptyToZero(FCalc.ProRata.TotalQuantity()) == 0.0) {
    return;
  }
  const TDetailView d = Detail();
  const TDuration allowed = Port().TimeAllowed;
  // Whole days go into an "N d " prefix and the remainder into hh:mm: 3240 minutes with 1440 per
  // day gives 2 days and 360 minutes.
  std::string allowedText = ZQTimeToStr(static_cast<int>(allowed % MinutesPerDay));
  if (allowed / MinutesPerDay > 0) {
    allowedText = std::to_string(allowed / MinutesPerDay) + " d " + allowedText;
  }
  TBandBuilder b("qrbCalculatedTimeAllowed", BodyFont, BodyRow);
  b.Text(0.0, TermLabelWidth, "Pro rata allowance");
  b.Text(TermUnit, TermValueLeft - TermUnit, "hours");
  b.Right(TermValueLeft, TermValueRight, ZQDurationToStr(d.AllowanceBeforeMinimum));
  // The formula shows this partner's quantity over the port's total quantity, times the allowed
  // time.
  b.WrappedText(TermText, Width() - TermText,
                Formatted("( %s / %s ) * %s", FFigures.Quantity(d.Quantity),
                          FFigures.Quantity(FCalc.ProRata.TotalQuantityForPort(FPort)),
                          allowedText),
                FRun.Metrics);
  b.NextRow();
  Add(b);
}

void TReportRunBuilder::BuildMinTimeAllowed() {
  // An empty minimum counts as zero, and zero prints no band.
  const int minimum = EmptyTimeToZero(Port().TankerMinTimeAllowance);
  if (!OnTimeMethod() || minimum == 0) {
    return;
  }
  TBandBuilder b("qrbMinTimeAllowed", BodyFont, BodyRow);
  b.Text(0.0, TermLabelWidth, "Min.time allowance");
  b.Text(TermUnit, TermValueLeft - TermUnit, "hours");
  b.Right(TermValueLeft, TermValueRight, ZQTimeToStr(minimum));
  b.NextRow();
  Add(b);
}

std::string TReportRunBuilder::RateUnitText(double rate, bool asEntered) const {
  std::string unit = FVoyage.Currency + (FFigures.PerHour() ? "/hour" : "/day");
  // A rate as entered that IsPlainDailyRate rejects against the template's per-unit limit is a
  // rate per cargo unit; "unit" stands in when no cargo units are printed.
  if (asEntered && !IsPlainDailyRate(rate, FTemplate.PerUnitRateLimit)) {
    const std::string cargo(Trim(PrintedCargoUnits()));
    unit += "/" + (cargo.empty() ? std::string("unit") : cargo);
  }
  return unit;
}

void TReportRunBuilder::RateBand(const char* name, const char* label, double rate, bool asEntered) {
  TBandBuilder b(name, BodyFont, BodyRow);
  b.Text(0.0, TermLabelWidth, label);
  b.Text(TermUnit, TermValueLeft - TermUnit, RateUnitText(rate, asEntered));
  b.Right(TermValueLeft, TermValueRight, FFigures.RateInUnit(rate));
  b.NextRow();
  Add(b);
}

void TReportRunBuilder::BuildRates() {
  const TPortRec& port = Port();
  const bool cqd = IsCQD();
  double demurrage = port.PortDemurrageRate;
  double despatch = port.PortDespatchRate;
  bool asEntered = true;
  // Reversible modes replace the port's rates with the voyage rates for that side, and these are
  // never per unit. LoadDischReversible uses the discharging rates for any port that discharges,
  // including a port that also loads.
  switch (Mode()) {
  case TPortMode::NonReversible:
  case TPortMode::Undef_PortMode:
    break;
  case TPortMode::LoadingReversible:
    if (port.OpLoading && !port.OpDischarging) {
      demurrage = FVoyage.DemurrageRateLoading;
      despatch = FVoyage.DespatchRateLoading;
      asEntered = false;
    }
    break;
  case TPortMode::DischargingReversible:
    if (port.OpDischarging && !port.OpLoading) {
      demurrage = FVoyage.DemurrageRateDischarging;
      despatch = FVoyage.DespatchRateDischarging;
      asEntered = false;
    }
    break;
  case TPortMode::LoadDischReversible:
    asEntered = false;
    if (port.OpDischarging) {
      demurrage = FVoyage.DemurrageRateDischarging;
      despatch = FVoyage.DespatchRateDischarging;
    } else {
      demurrage = FVoyage.DemurrageRateLoading;
      despatch = FVoyage.DespatchRateLoading;
    }
    break;
  case TPortMode::AllReversible:
  case TPortMode::AllAverage:
    demurrage = FVoyage.DemurrageRateAllPorts;
    despatch = FVoyage.DespatchRateAllPorts;
    asEntered = false;
    break;
  }
  // A CQD port always shows its own rate as entered, as a detention rate.
  if (cqd) {
    demurrage = port.PortDemurrageRate;
    asEntered = true;
  }
  // Tiered demurrage gets no single rate band here.
  if (!port.UseTieredDemurrage) {
    RateBand("qrbDemurrageRate", cqd ? "Detention rate" : "Demurrage rate", demurrage, asEntered);
  }
  // No despatch rate for CQD ports, or when the template disables despatch by default.
  if (!cqd && !FTemplate.DefaultDespatchDisabled) {
    RateBand("qrbDespatchRate", "Despatch rate", despatch, asEntered);
  }
}

void TReportRunBuilder::BuildPortShex() {
  const TPortRec& port = Port();
  // A negative start day means no exclusions (SHINC); that line is printed only when the
  // PrintSHINC setting asks for it.
  if (!FSettings.PrintSHINC && port.ShexStartDay < 0) {
    return;
  }
  TBandBuilder b("qrbPortShex", BodyFont, BodyRow);
  if (port.ShexStartDay < 0) {
    b.Text(0.0, TermLabelWidth, "Terms");
    b.Text(TermUnit, 60.0, "SHINC");
  } else {
    // The weekday and time of each end sit in fixed columns after "from" and "until".
    b.Text(0.0, TermLabelWidth, "Excluded");
    b.Text(TermUnit, 25.0, "from");
    b.Text(150.0, 25.0, ShexWeekday(port.ShexStartDay));
    b.Text(175.0, 35.0, ZQTimeToStr(port.ShexStartTime));
    b.Text(210.0, 25.0, "until");
    b.Text(235.0, 25.0, ShexWeekday(port.ShexEndDay));
    b.Text(260.0, 35.0, ZQTimeToStr(port.ShexEndTime));
  }
  b.NextRow();
  Add(b);
}

} // namespace laytime::detail
