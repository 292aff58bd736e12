/*
 * Translates in both directions between the six calculation-mode buttons of the C/P Details page
 * and a TPortMode. PortModeOf reads the buttons in a fixed order of precedence, so any combination
 * of ticks gives exactly one mode. PortModeButtonsOf sets only the buttons for a mode, so
 * PortModeOf gives that same mode back for every enumerator handled in the switch.
 */
#include "app/pages/PortModeButtons.h"

namespace laytime {

TPortMode PortModeOf(const TPortModeButtons& buttons) {
  // "Non reversible" outranks everything, then "Averaged". A tick left under "Reversible" is
  // ignored once another radio is on.
  if (buttons.NonReversible)
    return TPortMode::NonReversible;
  if (buttons.Averaged)
    return TPortMode::AllAverage;
  if (!buttons.Reversible)
    return TPortMode::Undef_PortMode;
  // "All" outranks the two partial boxes. Both partial boxes together outrank either alone.
  if (buttons.AllReversible)
    return TPortMode::AllReversible;
  if (buttons.LoadingReversible && buttons.DischargingReversible)
    return TPortMode::LoadDischReversible;
  if (buttons.LoadingReversible)
    return TPortMode::LoadingReversible;
  if (buttons.DischargingReversible)
    return TPortMode::DischargingReversible;
  // "Reversible" with no box ticked lands here and counts as all ports reversible.
  return TPortMode::AllReversible;
}

TPortModeButtons PortModeButtonsOf(TPortMode mode) {
  // Every flag starts false, so Undef_PortMode returns with no button ticked.
  TPortModeButtons buttons;
  switch (mode) {
  case TPortMode::Undef_PortMode:
    break;
  case TPortMode::NonReversible:
    buttons.NonReversible = true;
    break;
  case TPortMode::LoadingReversible:
    buttons.Reversible = buttons.LoadingReversible = true;
    break;
  case TPortMode::DischargingReversible:
    buttons.Reversible = buttons.DischargingReversible = true;
    break;
  case TPortMode::LoadDischReversible:
    buttons.Reversible = buttons.LoadingReversible = buttons.DischargingReversible = true;
    break;
  case TPortMode::AllReversible:
    buttons.Reversible = buttons.AllReversible = true;
    break;
  case TPortMode::AllAverage:
    buttons.Averaged = true;
    break;
  }
  return buttons;
}

} // namespace laytime
