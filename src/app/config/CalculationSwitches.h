// What switching despatch or the SHEX clause off in the open calculation clears.
#pragma once

namespace laytime {

class TCalculation;

/// Sets the calculation's despatch switch. Switching despatch off clears the three group
/// despatch rates and sets every port's despatch rate to 0, so no despatch is priced.
void ApplyDespatchDisabled(TCalculation& calculation, bool disabled);

/// Sets the calculation's SHEX switch. Switching SHEX off removes every port's SHEX period:
/// its days become -1 and its times empty.
void ApplyShexDisabled(TCalculation& calculation, bool disabled);

} // namespace laytime
