#include "cli/TextAccount.h"

#include "core/DateText.h"
#include "core/EnumNames.h"
#include "core/TimeText.h"
#include "model/TCalculation.h"
#include "report/FigureTexts.h"
#include "report/PaidAmounts.h"
#include "report/ResultTexts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

namespace laytime::cli {

namespace {

// Figures read from a file can be anything, so sums and differences of durations are formed in
// 64 bits and shown held within the range of a duration.
using TMinutes = std::int64_t;

constexpr TMinutes LargestDuration = std::numeric_limits<TDuration>::max();

/// The time account of one port or set of ports: what was allowed and used, and what the
/// money is paid on.
struct TTimeAccount {
  TMinutes Allowed = 0;
  TMinutes Used = 0;
  TMinutes Waited = 0;
  /// The time saved that despatch is paid on; shown when it is > 0 or no time was lost.
  std::optional<TMinutes> Saved;
  /// The time lost that demurrage is paid on; shown when > 0.
  TMinutes Lost = 0;
  /// The balance of allowed against used and waited time, shown where it is not the time saved
  /// (a clause of all time saved, or a port inside a reversible group).
  std::optional<TMinutes> Remaining;
  /// The averaged voyage shows the time saved less the time lost instead.
  bool ShowsNet = false;
};

TTimeAccount AccountOf(TMinutes allowed, TMinutes used, TMinutes waited) {
  TTimeAccount account;
  account.Allowed = allowed;
  account.Used = used;
  account.Waited = waited;
  return account;
}

class TAccountWriter {
public:
  TAccountWriter(const TCalculation& calculation, const TFormatContext& context)
      : FCalculation(calculation), FContext(context),
        FTexts(context, calculation.ProgramSettings()) {}

  std::string Duration(TMinutes minutes) const {
    const TMinutes held = std::clamp(minutes, -LargestDuration, LargestDuration);
    const std::string sign = held < 0 ? "-" : "";
    return sign + FTexts.DaysAndClock(static_cast<TDuration>(held < 0 ? -held : held));
  }

  std::string Amount(double amount) const {
    const std::string currency = FCalculation.Voyage.Currency;
    return FTexts.Money(PaidAmount(amount)) + (currency.empty() ? "" : " " + currency);
  }

  std::string Moment(TDayNumber day, TMinuteOfDay minute) const {
    return ZQDateToStr(day, false, FContext) + " " + ZQTimeToStr(minute);
  }

  void Times(std::ostringstream& out, const TTimeAccount& a) const {
    Row(out, "Time allowed:", Duration(a.Allowed));
    Row(out, "Time used:", Duration(a.Used));
    if (a.Waited != 0)
      Row(out, "Time waited:", Duration(a.Waited));
    if (a.Saved && (*a.Saved > 0 || a.Lost <= 0))
      Row(out, "Time saved:", Duration(*a.Saved));
    if (a.Lost > 0)
      Row(out, "Time lost:", Duration(a.Lost));
    if (a.ShowsNet) {
      const TMinutes net = a.Saved.value_or(0) - a.Lost;
      Row(out, net >= 0 ? "Net time saved:" : "Net time lost:", Duration(net >= 0 ? net : -net));
    } else if (a.Remaining && a.Remaining != a.Saved) {
      Row(out, "Time remaining:", Duration(*a.Remaining));
    }
  }

  void Amounts(std::ostringstream& out, const TSetAmounts& paid) const {
    if (paid.Demurrage != 0.0)
      Row(out, "Demurrage:", Amount(paid.Demurrage));
    if (paid.Commission != 0.0)
      Row(out, "Commission:", Amount(paid.Commission));
    if (paid.Despatch != 0.0)
      Row(out, "Despatch:", Amount(paid.Despatch));
  }

  static void Row(std::ostringstream& out, const std::string& label, const std::string& value) {
    out << "  " << label << std::string(label.size() < 16 ? 16 - label.size() : 1, ' ') << value
        << "\n";
  }

private:
  const TCalculation& FCalculation;
  const TFormatContext& FContext;
  TFigureTexts FTexts;
};

std::string Operation(const TPortRec& port) {
  if (port.OpLoading && port.OpDischarging)
    return "loading and discharging";
  if (port.OpLoading)
    return "loading";
  if (port.OpDischarging)
    return "discharging";
  return "no operation";
}

/// Whether a port is counted inside a reversible group.
bool InReversibleGroup(TPortMode mode, const TPortRec& port) {
  switch (mode) {
  case TPortMode::LoadingReversible:
    return port.OpLoading;
  case TPortMode::DischargingReversible:
    return port.OpDischarging;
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

/// The time a port counted alone is paid on when it saved time: all time saved under that
/// clause, else its balance.
TMinutes SavedFigure(const TPortRec& port) {
  return port.PortDespatchMode == TCalcDespatch::calcSavedtime ? port.TimeSaved : port.M1;
}

TTimeAccount PortAccount(const TVoyageRec& voyage, const TPortRec& port) {
  TTimeAccount account = AccountOf(port.TimeAllowed, port.TimeUsed, port.TimeWaited);
  if (port.M1 < 0) {
    account.Lost = -TMinutes{port.M1};
    return account;
  }
  // A port of a reversible group leaves its balance to the group's next port; the group as a
  // whole saves time or loses it.
  account.Remaining = port.M1;
  if (!InReversibleGroup(voyage.PortMode, port))
    account.Saved = SavedFigure(port);
  return account;
}

/// The set of voyage results of a reversible group.
struct TGroupFields {
  TDuration Allowed;
  TDuration Used;
  TDuration Waited;
  TDuration Saved;
  TDuration M1;
  TCalcDespatch DespatchMode;
};

TGroupFields FieldsOf(const TVoyageRec& v, TResultSet set) {
  switch (set) {
  case TResultSet::AllPorts:
    return {v.TimeAllowedAllPorts, v.TimeUsedAllPorts, v.TimeWaitedAllPorts,
            v.TimeSavedAllPorts,   v.M1AllPorts,       v.DespatchModeAllPorts};
  case TResultSet::Loading:
    return {v.TimeAllowedLoading, v.TimeUsedLoading, v.TimeWaitedLoading,
            v.TimeSavedLoading,   v.M1Loading,       v.DespatchModeLoading};
  case TResultSet::Discharging:
    return {v.TimeAllowedDischarging, v.TimeUsedDischarging, v.TimeWaitedDischarging,
            v.TimeSavedDischarging,   v.M1Discharging,       v.DespatchModeDischarging};
  }
  return {};
}

/// A reversible group: its balance, and the time saved its despatch is paid on.
TTimeAccount GroupAccount(const TVoyageRec& voyage, TResultSet set) {
  const TGroupFields f = FieldsOf(voyage, set);
  TTimeAccount account = AccountOf(f.Allowed, f.Used, f.Waited);
  if (f.M1 < 0) {
    account.Lost = -TMinutes{f.M1};
    return account;
  }
  account.Saved = f.DespatchMode == TCalcDespatch::calcSavedtime ? f.Saved : f.M1;
  account.Remaining = f.M1;
  return account;
}

/// Ports counted alone into one set: the times they saved and lost, each as its money is paid.
TTimeAccount PortsAloneAccount(const TCalculation& calculation, TResultSet set,
                               bool (*belongs)(const TPortRec&)) {
  const TGroupFields f = FieldsOf(calculation.Voyage, set);
  TTimeAccount account = AccountOf(f.Allowed, f.Used, f.Waited);
  account.Saved = 0;
  for (int i = 0; i < calculation.Ports.Count(); ++i) {
    const TPortRec& port = calculation.Ports.GetItem(i).PortData;
    if (!belongs(port))
      continue;
    if (port.M1 < 0)
      account.Lost += -TMinutes{port.M1};
    else
      *account.Saved += SavedFigure(port);
  }
  return account;
}

void WriteSet(std::ostringstream& out, const TAccountWriter& writer, const std::string& title,
              const TTimeAccount& account, const TSetAmounts& paid) {
  out << "\n" << title << ":\n";
  writer.Times(out, account);
  writer.Amounts(out, paid);
}

} // namespace

std::string TextAccount(const TCalculation& calculation, const TFormatContext& context,
                        const TCalcNotices& notices) {
  const TVoyageRec& voyage = calculation.Voyage;
  const TAccountWriter writer(calculation, context);
  std::ostringstream out;
  out << "Vessel: " << (voyage.VesselName.empty() ? "-" : voyage.VesselName) << "\n";
  out << "Calculation: " << CalculationModeText(voyage) << "\n";

  for (int i = 0; i < calculation.Ports.Count(); ++i) {
    const TPortRec& port = calculation.Ports.GetItem(i).PortData;
    out << "\nPort " << i + 1 << ": " << (port.PortName.empty() ? "-" : port.PortName) << " ("
        << Operation(port) << ")\n";
    out << "  " << PortModeText(voyage, port) << "\n";
    writer.Times(out, PortAccount(voyage, port));
    writer.Amounts(out, {port.Demurrage, port.Despatch, port.Commission});
    if (port.DemurrageDate != EmptyDay)
      TAccountWriter::Row(out,
                          "On demurrage:", writer.Moment(port.DemurrageDate, port.DemurrageTime));
  }

  auto every = [](const TPortRec&) { return true; };
  switch (voyage.PortMode) {
  case TPortMode::LoadingReversible:
    WriteSet(out, writer, "Loading ports", GroupAccount(voyage, TResultSet::Loading),
             PaidSetAmounts(calculation, TResultSet::Loading));
    WriteSet(out, writer, "Discharging ports",
             PortsAloneAccount(calculation, TResultSet::Discharging,
                               [](const TPortRec& port) { return !port.OpLoading; }),
             PaidSetAmounts(calculation, TResultSet::Discharging));
    break;
  case TPortMode::DischargingReversible:
    WriteSet(out, writer, "Loading ports",
             PortsAloneAccount(calculation, TResultSet::Loading,
                               [](const TPortRec& port) { return !port.OpDischarging; }),
             PaidSetAmounts(calculation, TResultSet::Loading));
    WriteSet(out, writer, "Discharging ports", GroupAccount(voyage, TResultSet::Discharging),
             PaidSetAmounts(calculation, TResultSet::Discharging));
    break;
  case TPortMode::LoadDischReversible:
    WriteSet(out, writer, "Loading ports", GroupAccount(voyage, TResultSet::Loading),
             PaidSetAmounts(calculation, TResultSet::Loading));
    WriteSet(out, writer, "Discharging ports", GroupAccount(voyage, TResultSet::Discharging),
             PaidSetAmounts(calculation, TResultSet::Discharging));
    break;
  case TPortMode::AllReversible:
    WriteSet(out, writer, "Voyage", GroupAccount(voyage, TResultSet::AllPorts),
             PaidSetAmounts(calculation, TResultSet::AllPorts));
    break;
  case TPortMode::AllAverage: {
    TTimeAccount account = PortsAloneAccount(calculation, TResultSet::AllPorts, every);
    account.Saved = voyage.AvgsTimeSaved;
    account.Lost = voyage.AvgsTimeLost;
    account.ShowsNet = true;
    WriteSet(out, writer, "Voyage", account, PaidSetAmounts(calculation, TResultSet::AllPorts));
    break;
  }
  case TPortMode::NonReversible:
  case TPortMode::Undef_PortMode:
    WriteSet(out, writer, "Voyage", PortsAloneAccount(calculation, TResultSet::AllPorts, every),
             PaidSetAmounts(calculation, TResultSet::AllPorts));
    break;
  }

  const TNetAmounts net = GetNetAmounts(calculation);
  out << "\nNet demurrage:   " << writer.Amount(net.DemurrageNet) << "\n";
  out << "Despatch:        " << writer.Amount(net.Despatch) << "\n";
  const double balance = PaidDifference(net.Despatch, net.DemurrageNet);
  out << "Net balance:     " << writer.Amount(balance)
      << (balance < 0   ? " (due to owners)"
          : balance > 0 ? " (due to charterers)"
                        : "")
      << "\n";

  if (notices.WeekendEntry.IsSet())
    out << "\nNotice: entry during a weekend at "
        << writer.Moment(notices.WeekendEntry.Day, notices.WeekendEntry.Time) << ", condition "
        << FactCodeName(notices.WeekendEntry.Condition) << "\n";
  if (notices.Shifting.IsSet())
    out << "\nNotice: shifting while on demurrage from "
        << writer.Moment(notices.Shifting.Day, notices.Shifting.Time) << "\n";
  return out.str();
}

} // namespace laytime::cli
