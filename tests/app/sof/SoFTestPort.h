// A calculation the page tests type into: one loading port with complete terms, so that the
// quiet validation passes once its statement of facts is complete.
#pragma once

#include "core/Calendar.h"
#include "model/TCalculation.h"

namespace laytime::test {

inline TDayNumber Day(int year, int month, int day) {
  return *TryEncodeDate(year, month, day);
}

/// Laytime counts from Monday 4 March 2024 08:00; loading completed 6 March 20:00; 20,000 mts
/// at 10,000 mts a day (two days allowed), demurrage 12,000 and despatch 6,000 a day.
inline void FillTestPort(TCalculation& calculation) {
  calculation.Voyage.PortMode = TPortMode::NonReversible;
  calculation.Voyage.VesselName = "Nordic Star";
  while (calculation.Ports.Count() < 1)
    calculation.Ports.Add();
  TPortRec& port = calculation.Ports.GetItem(0).PortData;
  port.PortName = "Santos";
  port.OpLoading = true;
  port.PortLoadUnits = TLoadUnits::load_units_p_day;
  port.PortLoadRate = 10000.0;
  port.CargoQuantity = 20000.0;
  port.CargoName = "Soya beans";
  port.PortDespatchMode = TCalcDespatch::calcWorktime;
  port.PortDemurrageRate = 12000.0;
  port.PortDespatchRate = 6000.0;
  port.LayTimeCountFrom = {Day(2024, 3, 4), 8 * 60, "Laytime commenced"};
  port.LayTimeOpCompleted = {Day(2024, 3, 6), 20 * 60, "Loading completed"};
}

} // namespace laytime::test
