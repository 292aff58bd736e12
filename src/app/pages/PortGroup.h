// Which terms the Port Details page edits for the current port: in the reversible modes the
// time allowance, the rates and the time-saved clause are agreed for a group of ports and live
// in the voyage record; otherwise they are the port's own.
#pragma once

#include "core/Enums.h"
#include "core/VoyageRecords.h"
#include "model/TPortRec.h"

#include <cstdint>
#include <string>

namespace laytime {

enum class TPortGroup : std::uint8_t {
  None,        ///< no calculation mode chosen: nothing to edit
  Port,        ///< the port's own terms
  AllPorts,    ///< all ports counted together
  Loading,     ///< the loading ports counted together
  Discharging, ///< the discharging ports counted together
};

/// The group whose time allowance (unit, rate, additional time, all-purpose flag) the page edits.
TPortGroup AllowanceGroup(TPortMode mode, const TPortRec& port);
/// The group whose demurrage, despatch and commission rates the page edits. Averaged mode uses
/// the all-ports rates.
TPortGroup RatesGroup(TPortMode mode, const TPortRec& port);
/// The group whose time-saved clause the page edits; averaged mode uses the port's own clause.
TPortGroup TimeSavedGroup(TPortMode mode, const TPortRec& port);

/// "This port", "All ports", "Loading ports", "Discharging ports"; empty for None.
std::string GroupWord(TPortGroup group);

/// "Time allowance" for the port's own allowance; in a group "Time allowance for all loading
/// ports:" (the port's operation, "<?> " when it has none, nothing for all ports).
std::string AllowanceCaption(TPortGroup group, const TPortRec& port);

struct TAllowanceTerms {
  TLoadUnits Units = TLoadUnits::load_units_p_day;
  double Rate = EmptyReal;
  std::int32_t AddDays = EmptyDay;
  std::int16_t AddTime = EmptyTime;
  bool AllPurpose = false; ///< only groups have it
};

struct TRateTerms {
  double Demurrage = EmptyReal;
  double Despatch = EmptyReal;
  double Commission = EmptyReal;
};

/// The terms of `group` (None gives empty terms).
TAllowanceTerms ReadAllowance(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port);
void WriteAllowance(TPortGroup group, const TAllowanceTerms& terms, TVoyageRec& voyage,
                    TPortRec& port);
TRateTerms ReadRates(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port);
void WriteRates(TPortGroup group, const TRateTerms& terms, TVoyageRec& voyage, TPortRec& port);
/// None gives `undefinedDefault` (the template's default clause) and writes nothing.
TCalcDespatch ReadTimeSaved(TPortGroup group, const TVoyageRec& voyage, const TPortRec& port,
                            TCalcDespatch undefinedDefault);
void WriteTimeSaved(TPortGroup group, TCalcDespatch mode, TVoyageRec& voyage, TPortRec& port);

} // namespace laytime
