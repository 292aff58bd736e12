// The checks that guard every result: the voyage-level check of the group rates and units, and
// the quiet validation of the whole calculation before it is calculated.
#pragma once

#include "calc/TFindingField.h"
#include "model/TPortCollection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace laytime {

class TCalculation;

/// The findings of the voyage-level check, with the hints of an opened file (23 to 25).
enum class TVoyageError : std::uint8_t {
  veOK = 0,
  vePortModeUndefined = 1,
  veDemurrageRateAllPortsMissing = 2,
  veDespatchRateAllPortsMissing = 3,
  veDemurrageRateAllPortsTooSmall = 4,
  veDespatchRateAllPortsTooSmall = 5,
  veDemurrageRateLoadingMissing = 6,
  veDespatchRateLoadingMissing = 7,
  veDemurrageRateLoadingTooSmall = 8,
  veDespatchRateLoadingTooSmall = 9,
  veDemurrageRateDischargingMissing = 10,
  veDespatchRateDischargingMissing = 11,
  veDemurrageRateDischargingTooSmall = 12,
  veDespatchRateDischargingTooSmall = 13,
  veAllPurposeUnitAllPorts = 14,
  veAllPurposeUnitLoading = 15,
  veAllPurposeUnitDischarging = 16,
  veLoadRateAllPorts = 17,
  veLoadRateLoading = 18,
  veLoadRateDischarging = 19,
  veDespatchDisabled = 20,
  veProRataOnTimeNeedsNonReversible = 21,
  veUnused22 = 22,
  veHintProRataCalcMethod = 23,
  veHintProRataRoundingMethod = 24,
  veHintDemurrageRateUnit = 25,
  veCommissionAllPortsInvalid = 26,
  veCommissionLoadingInvalid = 27,
  veCommissionDischargingInvalid = 28,
  veAddAllowanceAllPortsInvalid = 29,
  veAddAllowanceLoadingInvalid = 30,
  veAddAllowanceDischargingInvalid = 31,
};

/// The text shown for a finding ("Port calculation mode undefined."); empty for 22 and for
/// values outside the enumeration.
std::string_view VoyageErrorMessage(TVoyageError code);

/// The voyage-level check of the calculation mode and the rates, units and load rates of the
/// groups that the mode pools; the first failing test decides. Non reversible has no check.
/// A group rate or load rate that is not a finite number is missing or invalid. After the
/// older tests come a group commission outside 0..100 % (26 to 28) and, for an all-purpose
/// allowance, a negative additional day count or an additional time outside 00:00..24:00
/// (29 to 31). Reads the voyage (its own DespatchDisabled switch, as the ports, the engine and
/// the report do) and the ports (is there a loading or discharging port); changes nothing.
TVoyageError VoyageCheck(const TCalculation& calculation);

/// Whether the pro-rata lines are part of a quiet validation.
enum class TProRataCheck : std::uint8_t { Skip, Check };

/// Where the quiet validation found what.
enum class TFindingPlace : std::uint8_t { None, Voyage, Port, StatementOfFacts, ProRata };

struct TCalcFinding {
  TFindingPlace Place = TFindingPlace::None;
  /// The finding's code in the enumeration of its place: TVoyageError, TPortError, TSoFError
  /// or TProRataError; 0 when nothing was found.
  std::uint8_t Code = 0;
  /// The text shown for the finding; empty when nothing was found.
  std::string Message;
  /// The port of a port or statement-of-facts finding, the port a voyage finding of the
  /// loading or discharging group makes current (the first such port), and the port of a
  /// partner's quantity at one port; −1 otherwise.
  int Port = -1;
  /// The line of a statement-of-facts or pro-rata finding; −1 otherwise.
  int Line = -1;
  /// The field the window shows and focuses.
  TFindingField Field = TFindingField::None;
  /// A warning the full validation lets the user pass over (Ignore) or stop at (Abort):
  /// the despatch rate while despatch is disabled, a long port time, a port rate too small
  /// for a pooled port, a pro-rata line without a name.
  bool Warning = false;

  bool Valid() const { return Place == TFindingPlace::None; }
};

/// The finding of the voyage check, with the field and the port to make current.
TCalcFinding VoyageFinding(const TCalculation& calculation);
/// The first port that fails its checks, with the field of the finding.
TCalcFinding PortFinding(const TCalculation& calculation, TLongPortTime longPortTime);
/// The first statement-of-facts line that fails, port by port, with the cell of the finding
/// ("Invalid SoF entry: " and the line's finding). A port takes the conditions of customary
/// quick despatch only where that flag has an effect (non-reversible mode).
TCalcFinding SoFFinding(const TCalculation& calculation);
/// The first pro-rata line that fails, with the cell of the finding ("Invalid ProRata entry: "
/// and the line's finding).
TCalcFinding ProRataFinding(const TCalculation& calculation);

/// The quiet validation (no dialogs, no focus changes), stopping at the first finding: the
/// voyage check (the despatch warning counts as a finding here); pro rata on time outside the
/// non-reversible mode; the ports, with a long port time accepted; each port's statement of
/// facts; and with TProRataCheck::Check the pro-rata lines. Sets the voyage's AllDataValid to
/// whether nothing was found.
TCalcFinding CanCalculate(TCalculation& calculation, TProRataCheck proRata);

} // namespace laytime
