/*
 * Maps each port validation finding to the text the user sees and tells which findings are
 * warnings rather than errors. The four SHEX findings share one text, so callers can still tell
 * them apart while the user is simply asked to complete the period.
 */
#include "model/TPortError.h"

namespace laytime {

std::string_view PortErrorMessage(TPortError code) {
  // The switch has no default label: each enumerator has its own case, and any other value leaves
  // the switch and gets the empty view below.
  switch (code) {
  case TPortError::prOK:
    return "OK";
  case TPortError::prEmptyRec:
    return "Port description is empty";
  case TPortError::prShexStartDayMissing:
  case TPortError::prShexStartTimeMissing:
  case TPortError::prShexEndDayMissing:
  case TPortError::prShexEndTimeMissing:
    return "SHEX description incomplete or invalid";
  case TPortError::prShexDisabled:
    return "A SHEX period is specified although Shex is currently disabled. Check configuration.";
  case TPortError::prDischargeRateTooSmall:
    // The carriage return separates the warning from the example of how a three-decimal entry is
    // shown.
    return "Loading/Discharging rate too small. Please note: this entry has usual three "
           "decimals.\rExample: five thousand is shown as 5,000.000 and 5.000 is five only.";
  case TPortError::prCargoQtyRequiredForDespatch:
    return "Cargo quantity for this port required to calculate despatch rate";
  case TPortError::prCargoQtyRequiredForDemurrage:
    return "Cargo quantity for this port required to calculate demurrage rate";
  case TPortError::prCargoQuantityMissing:
    return "Cargo quantity for this port missing or possibly invalid Loading/Discharging rate "
           "definition";
  case TPortError::prPortLoadRateMissing:
    return "Loading rate rsp. time allowed for this port missing";
  case TPortError::prPortLoadUnitsMissing:
    return "Select unit specification for load rate rsp. time allowed";
  case TPortError::prPortTimeTooLong:
    // This is a warning: the user accepts it by validating again with TLongPortTime::Accept, which
    // skips this step.
    return "Possibly invalid end date (port time too long)";
  case TPortError::prCountDateMissing:
    return "Date at which lay time counting begins is required to calculate";
  case TPortError::prCountTimeMissing:
    return "Time at which lay time counting begins is required to calculate";
  case TPortError::prCompletedDateMissing:
    return "Date at which lay time counting ends is required to calculate";
  case TPortError::prCompletedTimeMissing:
    return "Time at which lay time counting ends is required to calculate";
  case TPortError::prOperationNotSpecified:
    return "Port operation (loading/discharging) not specified";
  case TPortError::prDemurrageMissing:
    return "Demurrage rate missing";
  case TPortError::prDespatchMissing:
    return "Despatch rate missing";
  case TPortError::prDemurrageTooSmall:
    // This is reported only for pooled or averaged ports, whose demurrage must be a plain daily
    // amount; it is a warning, not an error.
    return "Demurrage rate too small, please enter a valid rate per day.";
  case TPortError::prDespatchTooSmall:
    return "Despatch rate too small, please enter a valid rate per day";
  case TPortError::prDespatchDisabled:
    return "A despatch rate is specified but will be ignored because despatch calculation is "
           "disabled. Check configuration.";
  case TPortError::prUndefDespatchMode:
    return "No \"saved time\" clause selected";
  case TPortError::prUndefPortMode:
    return "Calculation mode undefined.";
  case TPortError::prPreAdvDateInvalid:
    return "Pre advise date is missing or invalid";
  case TPortError::prPreAdvTimeInvalid:
    return "Pre advise time is missing or invalid";
  case TPortError::prPreAdvOffsTimeInvalid:
    return "Pre advise offset time is missing or invalid";
  case TPortError::prPreAdvOffsDaysInvalid:
    return "Pre advise offset days missing or invalid";
  case TPortError::prTankerMinTimeAllowanceInvalid:
    return "Tanker minimun time allowed is missing or invalid";
  case TPortError::prLaytimeEndsBeforeStart:
    return "Laytime counting ends before it begins";
  case TPortError::prCommissionPctInvalid:
    return "Commission percentage invalid";
  case TPortError::prTieredRatesInvalid:
    return "Tiered demurrage rates invalid";
  case TPortError::prAddAllowanceInvalid:
    return "Additional time allowance invalid";
  }
  // This is reached only for a value outside the enumerators, and it gives an empty view rather
  // than "OK".
  return {};
}

// Warnings are the findings the user may pass over: a port time that is too long, a demurrage or
// despatch rate that is too small, and a despatch rate given while despatch is disabled. Every
// other code, prOK included, gives false.
bool IsPortErrorWarning(TPortError code) {
  return code == TPortError::prPortTimeTooLong || code == TPortError::prDemurrageTooSmall ||
         code == TPortError::prDespatchTooSmall || code == TPortError::prDespatchDisabled;
}

} // namespace laytime
