/*
 * Decides which record holds a port's laytime terms under a given port mode. The terms live either
 * in the port itself or in the voyage's shared fields for all ports, for the loading ports or for
 * the discharging ports. The three group functions choose the group, and each Read and Write pair
 * maps a group to its fields, so a page can handle terms without knowing where they live. Each
 * Write leaves the other groups' fields untouched. The None group writes nothing and reads as
 * empty terms or, for the time-saved mode, as the caller's default.
 */
#include "app/pages/PortGroup.h"

namespace laytime {

namespace {

// These are the modes in which loading ports share one set of terms.
bool LoadingGroupMode(TPortMode mode) {
  return mode == TPortMode::LoadingReversible || mode == TPortMode::LoadDischReversible;
}

bool DischargingGroupMode(TPortMode mode) {
  return mode == TPortMode::DischargingReversible || mode == TPortMode::LoadDischReversible;
}

} // namespace

TPortGroup AllowanceGroup(TPortMode mode, const TPortRec& port) {
  // Allowance is pooled for all ports only under AllReversible; under AllAverage each port keeps
  // its own allowance.
  if (mode == TPortMode::AllReversible)
    return TPortGroup::AllPorts;
  // Under LoadDischReversible, a port that both loads and discharges counts as a loading port,
  // because loading is checked first.
  if (LoadingGroupMode(mode) && port.OpLoading)
    return TPortGroup::Loading;
  if (DischargingGroupMode(mode) && port.OpDischarging)
    return TPortGroup::Discharging;
  // Under NonReversible, AllAverage or Undef_PortMode, and for a port whose operation has no
  // group, the port's own terms apply.
  return TPortGroup::Port;
}

TPortGroup RatesGroup(TPortMode mode, const TPortRec& port) {
  switch (mode) {
  // With no mode chosen, the rates belong to no group. The allowance instead falls back to the
  // port.
  case TPortMode::Undef_PortMode:
    return TPortGroup::None;
  case TPortMode::AllReversible:
  // Both pooling modes share one set of rates across all ports.
  case TPortMode::AllAverage:
    return TPortGroup::AllPorts;
  case TPortMode::NonReversible:
  case TPortMode::LoadingReversible:
  case TPortMode::DischargingReversible:
  case TPortMode::LoadDischReversible:
    // The remaining modes fall through to the same operation tests that the allowance uses.
    break;
  }
  if (LoadingGroupMode(mode) && port.OpLoading)
    return TPortGroup::Loading;
  if (DischargingGroupMode(mode) && port.OpDischarging)
    return TPortGroup::Discharging;
  return TPortGroup::Port;
}

TPortGroup TimeSavedGroup(TPortMode mode, const TPortRec& port) {
  // Under AllAverage the rates are shared, but each port keeps its own time-saved mode. Every
  // other mode follows the rates group.
  if (mode == TPortMode::AllAverage)
    return TPortGroup::Port;
  return RatesGroup(mode, port);
}

std::string GroupWord(TPortGroup group) {
  switch (group) {
  case TPortGroup::None:
    return "";
  case TPortGroup::Port:
    return "This port";
  case TPortGroup::AllPorts:
    return "All ports";
  case TPortGroup::Loading:
    return "Loading ports";
  case TPortGroup::Discharging:
    return "Discharging ports";
  }
  return "";
}

std::string AllowanceCaption(TPortGroup group, const TPortRec& port) {
  // A group-wide allowance gets a caption naming the group. Loading gives "Time allowance for all
  // loading ports:" and AllPorts gives "Time allowance for all ports:".
  if (group == TPortGroup::Port || group == TPortGroup::None)
    return "Time allowance";
  std::string operation;
  if (group != TPortGroup::AllPorts)
    operation = port.OpLoading ? "loading " : port.OpDischarging ? "discharging " : "<?> ";
  return "Time allowance for all " + operation + "ports:";
}

TAllowanceTerms ReadAllowance(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port) {
  switch (group) {
  case TPortGroup::None:
    return {};
  case TPortGroup::Port:
    // A port's own terms have no all-purpose flag, so the flag reads as false.
    return {port.PortLoadUnits, port.PortLoadRate, port.PortAddAllowanceDays,
            port.PortAddAllowanceTime, false};
  case TPortGroup::AllPorts:
    return {voyage.LoadUnitsAllPorts, voyage.LoadRateAllPorts, voyage.AddAllowanceDaysAllPorts,
            voyage.AddAllowanceTimeAllPorts, voyage.AllPurposeAllPorts};
  case TPortGroup::Loading:
    return {voyage.LoadUnitsLoading, voyage.LoadRateLoading, voyage.AddAllowanceDaysLoading,
            voyage.AddAllowanceTimeLoading, voyage.AllPurposeLoading};
  case TPortGroup::Discharging:
    return {voyage.LoadUnitsDischarging, voyage.LoadRateDischarging,
            voyage.AddAllowanceDaysDischarging, voyage.AddAllowanceTimeDischarging,
            voyage.AllPurposeDischarging};
  }
  return {};
}

void WriteAllowance(TPortGroup group, const TAllowanceTerms& terms, TVoyageRec& voyage,
                    TPortRec& port) {
  switch (group) {
  case TPortGroup::None:
    return;
  // The all-purpose flag is not stored for a single port.
  case TPortGroup::Port:
    port.PortLoadUnits = terms.Units;
    port.PortLoadRate = terms.Rate;
    port.PortAddAllowanceDays = terms.AddDays;
    port.PortAddAllowanceTime = terms.AddTime;
    return;
  case TPortGroup::AllPorts:
    voyage.LoadUnitsAllPorts = terms.Units;
    voyage.LoadRateAllPorts = terms.Rate;
    voyage.AddAllowanceDaysAllPorts = terms.AddDays;
    voyage.AddAllowanceTimeAllPorts = terms.AddTime;
    voyage.AllPurposeAllPorts = terms.AllPurpose;
    return;
  case TPortGroup::Loading:
    voyage.LoadUnitsLoading = terms.Units;
    voyage.LoadRateLoading = terms.Rate;
    voyage.AddAllowanceDaysLoading = terms.AddDays;
    voyage.AddAllowanceTimeLoading = terms.AddTime;
    voyage.AllPurposeLoading = terms.AllPurpose;
    return;
  case TPortGroup::Discharging:
    voyage.LoadUnitsDischarging = terms.Units;
    voyage.LoadRateDischarging = terms.Rate;
    voyage.AddAllowanceDaysDischarging = terms.AddDays;
    voyage.AddAllowanceTimeDischarging = terms.AddTime;
    voyage.AllPurposeDischarging = terms.AllPurpose;
    return;
  }
}

// Demurrage, despatch and commission always live together in the record that the group selects.
TRateTerms ReadRates(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port) {
  switch (group) {
  case TPortGroup::None:
    return {};
  case TPortGroup::Port:
    return {port.PortDemurrageRate, port.PortDespatchRate, port.PortCommissionPct};
  case TPortGroup::AllPorts:
    return {voyage.DemurrageRateAllPorts, voyage.DespatchRateAllPorts,
            voyage.CommissionPctAllPorts};
  case TPortGroup::Loading:
    return {voyage.DemurrageRateLoading, voyage.DespatchRateLoading, voyage.CommissionPctLoading};
  case TPortGroup::Discharging:
    return {voyage.DemurrageRateDischarging, voyage.DespatchRateDischarging,
            voyage.CommissionPctDischarging};
  }
  return {};
}

void WriteRates(TPortGroup group, const TRateTerms& terms, TVoyageRec& voyage, TPortRec& port) {
  switch (group) {
  case TPortGroup::None:
    return;
  case TPortGroup::Port:
    port.PortDemurrageRate = terms.Demurrage;
    port.PortDespatchRate = terms.Despatch;
    port.PortCommissionPct = terms.Commission;
    return;
  case TPortGroup::AllPorts:
    voyage.DemurrageRateAllPorts = terms.Demurrage;
    voyage.DespatchRateAllPorts = terms.Despatch;
    voyage.CommissionPctAllPorts = terms.Commission;
    return;
  case TPortGroup::Loading:
    voyage.DemurrageRateLoading = terms.Demurrage;
    voyage.DespatchRateLoading = terms.Despatch;
    voyage.CommissionPctLoading = terms.Commission;
    return;
  case TPortGroup::Discharging:
    voyage.DemurrageRateDischarging = terms.Demurrage;
    voyage.DespatchRateDischarging = terms.Despatch;
    voyage.CommissionPctDischarging = terms.Commission;
    return;
  }
}

TCalcDespatch ReadTimeSaved(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port,
                            TCalcDespatch undefinedDefault) {
  switch (group) {
  case TPortGroup::None:
    // With no group, the caller's default is returned instead of a stored mode.
    return undefinedDefault;
  case TPortGroup::Port:
    return port.PortDespatchMode;
  case TPortGroup::AllPorts:
    return voyage.DespatchModeAllPorts;
  case TPortGroup::Loading:
    return voyage.DespatchModeLoading;
  case TPortGroup::Discharging:
    return voyage.DespatchModeDischarging;
  }
  return undefinedDefault;
}

void WriteTimeSaved(TPortGroup group, TCalcDespatch mode, TVoyageRec& voyage, TPortRec& port) {
  // Writes to the same field that ReadTimeSaved reads for each group.
  switch (group) {
  case TPortGroup::None:
    return;
  case TPortGroup::Port:
    port.PortDespatchMode = mode;
    return;
  case TPortGroup::AllPorts:
    voyage.DespatchModeAllPorts = mode;
    return;
  case TPortGroup::Loading:
    voyage.DespatchModeLoading = mode;
    return;
  case TPortGroup::Discharging:
    voyage.DespatchModeDischarging = mode;
    return;
  }
}

} // namespace laytime
