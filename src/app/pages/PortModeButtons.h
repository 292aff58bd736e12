// The calculation-mode buttons of the C/P Details page and the mode they stand for.
#pragma once

#include "core/Enums.h"

namespace laytime {

/// The state of "Reversible:" with its three boxes, "Non reversible" and "Averaged".
struct TPortModeButtons {
  bool Reversible = false;
  bool AllReversible = false;
  bool LoadingReversible = false;
  bool DischargingReversible = false;
  bool NonReversible = false;
  bool Averaged = false;

  bool operator==(const TPortModeButtons&) const = default;
};

/// "Reversible:" with none of its boxes ticked means all ports reversible.
TPortMode PortModeOf(const TPortModeButtons& buttons);
/// The buttons that give `mode`; no button for an undefined mode.
TPortModeButtons PortModeButtonsOf(TPortMode mode);

} // namespace laytime
