/*
 * Sets the despatch and SHEX switches on a calculation. When a switch is turned off, it clears the
 * data that switch governs in the voyage and in every port. Turning a switch on changes only the
 * flag; cleared values are not restored.
 */
#include "app/config/CalculationSwitches.h"

#include "model/TCalculation.h"

namespace laytime {

void ApplyDespatchDisabled(TCalculation& calculation, bool disabled) {
  calculation.Voyage.DespatchDisabled = disabled;
  if (!disabled)
    return;
  // The group rates become EmptyReal, meaning unset, while each port rate below becomes 0.0.
  calculation.Voyage.DespatchRateAllPorts = EmptyReal;
  calculation.Voyage.DespatchRateLoading = EmptyReal;
  calculation.Voyage.DespatchRateDischarging = EmptyReal;
  for (int i = 0; i < calculation.Ports.Count(); ++i)
    calculation.Ports.GetItem(i).PortData.PortDespatchRate = 0.0;
}

void ApplyShexDisabled(TCalculation& calculation, bool disabled) {
  calculation.Voyage.ShexDisabled = disabled;
  if (!disabled)
    return;
  for (int i = 0; i < calculation.Ports.Count(); ++i) {
    TPortRec& port = calculation.Ports.GetItem(i).PortData;
    // -1 marks no day, and EmptyTime marks no time, on both ends of the period.
    port.ShexStartDay = -1;
    port.ShexEndDay = -1;
    port.ShexStartTime = EmptyTime;
    port.ShexEndTime = EmptyTime;
  }
}

} // namespace laytime
