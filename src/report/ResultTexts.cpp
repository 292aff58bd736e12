/*
 * Turns a voyage's port mode and despatch settings into texts for the report, and combines paid
 * set amounts into the voyage's net totals. ModeBaseText describes each group and adds
 * DespatchSuffix for reversible groups; CalculationModeText appends the demurrage clause. For one
 * port, PortBasis picks a description and the despatch mode that governs it, which PortModeText
 * turns into a counting clause. GetNetAmounts reads PaidSetAmounts for each set and works only
 * with rounded figures.
 */
#include "report/ResultTexts.h"

#include "model/TCalculation.h"
#include "report/PaidAmounts.h"

namespace laytime {
namespace {

// Despatch is checked first, so an undefined despatch mode prints nothing when despatch is
// disabled.
std::string DespatchSuffix(const TVoyageRec& voyage, TCalcDespatch mode) {
  if (voyage.DespatchDisabled) {
    return {};
  }
  switch (mode) {
  case TCalcDespatch::calcWorktime:
    return ", Working time saved";
  case TCalcDespatch::calcSavedtime:
    return ", All time saved";
  case TCalcDespatch::calcUndef:
    break;
  }
  // An undefined mode gets a text naming it in place of a clause.
  return "ERROR: DespMode undefined";
}

std::string ModeBaseText(const TVoyageRec& voyage) {
  switch (voyage.PortMode) {
  case TPortMode::NonReversible:
    return "Non reversible";
  case TPortMode::LoadingReversible:
    // Only reversible groups carry a despatch suffix, taken from the voyage's mode for that group;
    // non reversible and averaged texts carry none.
    return "Loading ports: Reversible" + DespatchSuffix(voyage, voyage.DespatchModeLoading) + "; " +
           "Discharging ports: non reversible";
  case TPortMode::DischargingReversible:
    return "Loading ports: non reversible; Discharging ports: reversible" +
           DespatchSuffix(voyage, voyage.DespatchModeDischarging);
  case TPortMode::LoadDischReversible:
    return "Loading ports: Reversible" + DespatchSuffix(voyage, voyage.DespatchModeLoading) + "; " +
           "Discharging ports: reversible" + DespatchSuffix(voyage, voyage.DespatchModeDischarging);
  case TPortMode::AllReversible:
    return "All ports reversible" + DespatchSuffix(voyage, voyage.DespatchModeAllPorts);
  case TPortMode::AllAverage:
    return "Averaged";
  case TPortMode::Undef_PortMode:
    break;
  }
  // Reached for Undef_PortMode and for any value outside the enum.
  return "ERROR: undefined calculation mode, contact Quillmark";
}

// A port's description and the despatch mode that decides its counting clause.
struct TPortBasis {
  std::string Text;
  TCalcDespatch DespatchMode = TCalcDespatch::calcUndef;
};

// A port in a reversible group follows the group's despatch mode from the voyage. A port counted
// alone, or an averaged port, follows its own PortDespatchMode.
TPortBasis PortBasis(const TVoyageRec& voyage, const TPortRec& port) {
  switch (voyage.PortMode) {
  case TPortMode::NonReversible:
    return {"Non reversible", port.PortDespatchMode};
  case TPortMode::LoadingReversible:
    if (port.OpLoading) {
      return {"Reversible against other load ports", voyage.DespatchModeLoading};
    }
    return {"Non reversible", port.PortDespatchMode};
  case TPortMode::DischargingReversible:
    if (port.OpDischarging) {
      return {"Reversible against other discharge ports", voyage.DespatchModeDischarging};
    }
    return {"Non reversible", port.PortDespatchMode};
  case TPortMode::LoadDischReversible:
    if (port.OpLoading) {
      return {"Reversible against other load ports", voyage.DespatchModeLoading};
    }
    // Any port that does not load is described as a discharge port, including a port with neither
    // flag set.
    return {"Reversible against other discharge ports", voyage.DespatchModeDischarging};
  case TPortMode::AllReversible:
    return {"Reversible", voyage.DespatchModeAllPorts};
  case TPortMode::AllAverage:
    return {"Averaged", port.PortDespatchMode};
  case TPortMode::Undef_PortMode:
    break;
  }
  return {"PORTMODE ERROR: undefined calculation mode, contact Quillmark",
          TCalcDespatch::calcUndef};
}

} // namespace

std::string CalculationModeText(const TVoyageRec& voyage) {
  return ModeBaseText(voyage) + (voyage.AlwaysOnDemurrage
                                     ? "; Once on demurrage, always on demurrage"
                                     : "; Not always on demurrage");
}

std::string PortModeText(const TVoyageRec& voyage, const TPortRec& port) {
  TPortBasis basis = PortBasis(voyage, port);
  if (voyage.DespatchDisabled) {
    return basis.Text;
  }
  // Any mode other than calcSavedtime, including the calcUndef of an undefined port mode, prints
  // "working time saved".
  return basis.Text + (basis.DespatchMode == TCalcDespatch::calcSavedtime
                           ? "; Counting all time saved"
                           : "; Counting working time saved");
}

TNetAmounts GetNetAmounts(const TCalculation& calculation) {
  auto net = [&](TResultSet set) {
    const TSetAmounts paid = PaidSetAmounts(calculation, set);
    // Commission comes off demurrage only; despatch is taken as paid.
    return TNetAmounts{PaidDifference(paid.Demurrage, paid.Commission), paid.Despatch};
  };
  // The sets follow the same split as in PaidSetAmounts, so each figure is the one printed for its
  // set.
  switch (calculation.Voyage.PortMode) {
  case TPortMode::NonReversible:
  case TPortMode::AllReversible:
  case TPortMode::AllAverage:
    return net(TResultSet::AllPorts);
  case TPortMode::LoadingReversible:
  case TPortMode::DischargingReversible:
  case TPortMode::LoadDischReversible: {
    const TNetAmounts loading = net(TResultSet::Loading);
    const TNetAmounts discharging = net(TResultSet::Discharging);
    // Example: loading net 1000.00 and discharging net 229.16 give 1229.16.
    return {PaidSum(loading.DemurrageNet, discharging.DemurrageNet),
            PaidSum(loading.Despatch, discharging.Despatch)};
  }
  case TPortMode::Undef_PortMode:
    break;
  }
  // An undefined mode gives zeros for both amounts.
  return {};
}

} // namespace laytime
