/*
 * Keeps the calculation's ports in port order and validates each one against the voyage and
 * template settings. Each TPortItem is owned through a unique_ptr, so a reference from GetItem
 * stays valid while other ports are inserted or deleted. IsValidRec builds a TPortCheck from the
 * voyage, the settings, the port and its CQD status, and Run walks the numbered steps, returning
 * the first finding. AllRecsValid repeats this port by port.
 */
#include "model/TPortCollection.h"

#include "core/Errors.h"
#include "core/TextUtil.h"
#include "core/VoyageRules.h"
#include "model/TCalculation.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace laytime {

namespace {

// Normalises a cargo unit for comparison by trimming it and lowering it byte by byte, so " MT "
// and "mt" give the same key while "mt" and "t" differ.
std::string CargoUnitKey(std::string_view units) {
  std::string key(Trim(units));
  for (char& c : key)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// This is an exact comparison with the sentinel, so only EmptyReal itself counts as empty, never a
// computed value near it.
bool IsEmptyReal(double value) {
  return value == EmptyReal;
}

/// A moment as a minute stamp in 64 bits, so that no day number wraps.
std::int64_t StampOf(TDayNumber day, int minute) {
  return std::int64_t{day} * MinutesPerDay + minute;
}

/// More whole days from the effective start to completion than the port-time limit allows.
bool IsPortTimeTooLong(const TPortRec& port, int limitDays) {
  // Only calendar days count. A start on day 100 and completion on day 140 with a limit of 30 give
  // 40 > 30, which is true whatever the times; exactly 30 days pass.
  return std::int64_t{port.LayTimeOpCompleted.Date} - EffectiveCountStart(port).Day > limitDays;
}

/// The voyage facts one port is validated against.
class TPortCheck {
public:
  TPortCheck(const TVoyageRec& voyage, const TTemplateSettings& settings, const TPortItem& port,
             bool calculatedAsCQD)
      : V(voyage), S(settings), P(port.PortData), Tiers(port.TieredDemurrageRates),
        CQD(calculatedAsCQD) {}

  TPortError Run(TLongPortTime longPortTime) const;

private:
  bool Mode(TPortMode mode) const { return V.PortMode == mode; }

  // A port is pooled if it is any port in AllReversible or LoadDischReversible. In the
  // single-operation reversible modes, only the ports that do that operation are pooled.
  bool InReversibleGroup() const {
    return Mode(TPortMode::AllReversible) || Mode(TPortMode::LoadDischReversible) ||
           (Mode(TPortMode::LoadingReversible) && P.OpLoading) ||
           (Mode(TPortMode::DischargingReversible) && P.OpDischarging);
  }

  bool PooledOrAveraged() const { return InReversibleGroup() || Mode(TPortMode::AllAverage); }

  // The voyage's all-purpose flag for the port's group takes the allowance away from the port.
  // LoadDischReversible counts as both the loading group and the discharging group, and the
  // all-ports flag counts only in AllReversible.
  bool AllPurposeApplies() const {
    const bool loadingGroup =
        Mode(TPortMode::LoadingReversible) || Mode(TPortMode::LoadDischReversible);
    const bool dischargingGroup =
        Mode(TPortMode::DischargingReversible) || Mode(TPortMode::LoadDischReversible);
    return (V.AllPurposeAllPorts && Mode(TPortMode::AllReversible)) ||
           (V.AllPurposeLoading && loadingGroup && P.OpLoading) ||
           (V.AllPurposeDischarging && dischargingGroup && P.OpDischarging);
  }

  bool Plain(double rate) const { return IsPlainDailyRate(rate, S.PerUnitRateLimit); }

  /// A group rate of the voyage that is a plain daily amount and applies in the current mode.
  bool GroupRateIsPlain(double allPorts, double loading, double discharging) const {
    // In AllAverage only the all-ports rate is consulted; in LoadDischReversible either the
    // loading rate or the discharging rate may be the plain one.
    return (Plain(allPorts) && (Mode(TPortMode::AllReversible) || Mode(TPortMode::AllAverage))) ||
           (Plain(loading) &&
            (Mode(TPortMode::LoadingReversible) || Mode(TPortMode::LoadDischReversible))) ||
           (Plain(discharging) &&
            (Mode(TPortMode::DischargingReversible) || Mode(TPortMode::LoadDischReversible)));
  }

  /// A rate per cargo unit that cannot be turned into an amount without the port's quantity.
  bool NeedsQuantityFor(double portRate, double allPorts, double loading,
                        double discharging) const {
    // This is true only when three things hold: the quantity is empty, the port cannot price
    // itself (its own rate is per unit, or it is pooled), and no group rate of its mode is plain.
    // Example: a pooled AllReversible port with an empty quantity and a per-unit all-ports rate
    // needs a quantity.
    return IsEmptyReal(P.CargoQuantity) && (!Plain(portRate) || InReversibleGroup()) &&
           !GroupRateIsPlain(allPorts, loading, discharging);
  }

  /// The allowance is a rate per cargo unit (#/day, #/hour) times the quantity.
  bool PerUnitAllowance() const {
    return P.PortLoadUnits == TLoadUnits::load_units_p_day ||
           P.PortLoadUnits == TLoadUnits::load_units_p_hour;
  }

  /// The port's own rate sets its allowance: not its group's all-purpose allowance, not
  /// customary quick despatch, and not a port of a reversible group left without a rate.
  bool OwnRateSetsAllowance() const {
    return !AllPurposeApplies() && !CQD && !(InReversibleGroup() && IsEmptyReal(P.PortLoadRate));
  }

  // Empty days and times count as zero, and the total is in minutes. So 0 days with 30 minutes is
  // an allowance, while both fields empty is none.
  bool HasAdditionalAllowance() const {
    const std::int64_t days = P.PortAddAllowanceDays == EmptyDay ? 0 : P.PortAddAllowanceDays;
    const std::int64_t minutes = P.PortAddAllowanceTime == EmptyTime ? 0 : P.PortAddAllowanceTime;
    return days * MinutesPerDay + minutes > 0;
  }

  /// A rate per cargo unit, or a quantity, that leaves the port no time at all: the whole
  /// port time would become demurrage. An additional allowance alone is an allowance.
  bool PerUnitAllowanceOfNothing(double rateOrQuantity) const {
    // The test !(x > 0.0) also catches NaN. Example: units per day, rate 0 and no additional
    // allowance fails; the same rate with 30 additional minutes passes.
    return OwnRateSetsAllowance() && PerUnitAllowance() && !(rateOrQuantity > 0.0) &&
           !HasAdditionalAllowance();
  }

  bool QuantityMayBeMissing() const {
    // Two cases need no quantity. The first is a positive fixed allowance in days or hours. The
    // second is a port with no own rate in AllReversible or in a single-operation reversible mode
    // that covers it. For both, Run lets a negative quantity pass.
    const bool fixedAllowance = P.PortLoadRate > 0 && (P.PortLoadUnits == TLoadUnits::load_days ||
                                                       P.PortLoadUnits == TLoadUnits::load_hours);
    const bool groupRate = Mode(TPortMode::AllReversible) ||
                           (Mode(TPortMode::LoadingReversible) && P.OpLoading) ||
                           (Mode(TPortMode::DischargingReversible) && P.OpDischarging);
    return (IsEmptyReal(P.CargoQuantity) && fixedAllowance) ||
           (IsEmptyReal(P.PortLoadRate) && groupRate);
  }

  std::optional<TPortError> CheckAllowances() const;
  TPortError CheckPreAdvice() const;

  const TVoyageRec& V;
  const TTemplateSettings& S;
  const TPortRec& P;
  const TTieredRates& Tiers;
  bool CQD;
};

// Step 12: an allowance of a year or more means a rate typed a thousand times too small.
std::optional<TPortError> TPortCheck::CheckAllowances() const {
  // The limit is formed in minutes and 64 bits, and an allowance equal to it already fails.
  const std::int64_t limit = std::int64_t{S.LaytimeLimitDays} * MinutesPerDay;
  const bool allPurpose = AllPurposeApplies();
  auto tooLong = [&](double rate, TLoadUnits units, std::int32_t addDays, int addTime, bool isCQD) {
    return LaytimeMinutes(P.CargoQuantity, rate, units, addDays, addTime, isCQD, S.LoadDaysLimit) >=
           limit;
  };
  try {
    // The rate sets are checked in this order: the port's own set unless all-purpose applies, then
    // the voyage's all-ports set whenever IsAllPortsAllPurpose holds, then the loading and
    // discharging sets when all-purpose applies. Every failure gives the same finding, and the
    // voyage sets are computed without CQD.
    if (!allPurpose && tooLong(P.PortLoadRate, P.PortLoadUnits, P.PortAddAllowanceDays,
                               P.PortAddAllowanceTime, P.PortCalcCQD))
      return TPortError::prDischargeRateTooSmall;
    if (IsAllPortsAllPurpose(V) &&
        tooLong(V.LoadRateAllPorts, V.LoadUnitsAllPorts, V.AddAllowanceDaysAllPorts,
                V.AddAllowanceTimeAllPorts, false))
      return TPortError::prDischargeRateTooSmall;
    if (allPurpose && tooLong(V.LoadRateLoading, V.LoadUnitsLoading, V.AddAllowanceDaysLoading,
                              V.AddAllowanceTimeLoading, false))
      return TPortError::prDischargeRateTooSmall;
    if (allPurpose && tooLong(V.LoadRateDischarging, V.LoadUnitsDischarging,
                              V.AddAllowanceDaysDischarging, V.AddAllowanceTimeDischarging, false))
      return TPortError::prDischargeRateTooSmall;
  } catch (const ERangeError&) {
    // A unit byte outside the enumeration (read from a damaged file) is a unit not chosen.
    return TPortError::prPortLoadUnitsMissing;
  }
  return std::nullopt;
}

TPortError TPortCheck::Run(TLongPortTime longPortTime) const {
  // 1, 2: clause and operation.
  if (P.PortDespatchMode == TCalcDespatch::calcUndef)
    return TPortError::prUndefDespatchMode;
  if (!P.OpLoading && !P.OpDischarging)
    return TPortError::prOperationNotSpecified;

  // 3, 4: demurrage and despatch rates. Pooled ports need amounts per day; a port priced on
  // its own needs a rate that is a number.
  if (PooledOrAveraged()) {
    // Pooled or averaged ports need a plain daily amount; anything else gets the "too small"
    // finding, which IsPortErrorWarning treats as a warning.
    if (!Plain(P.PortDemurrageRate))
      return TPortError::prDemurrageTooSmall;
  } else if (P.PortDemurrageRate < 0 || !std::isfinite(P.PortDemurrageRate)) {
    // A port priced on its own accepts zero; only a negative, infinite or NaN rate is refused.
    return TPortError::prDemurrageMissing;
  }
  // With despatch disabled, no despatch rate is checked. CalculateCQD allows CQD only in
  // NonReversible mode, which is neither pooled nor averaged. So a CQD port always takes the
  // second branch, where its invalid despatch rate is tolerated.
  if (!V.DespatchDisabled) {
    if (PooledOrAveraged()) {
      if (!Plain(P.PortDespatchRate))
        return TPortError::prDespatchTooSmall;
    } else if ((P.PortDespatchRate < 0 || !std::isfinite(P.PortDespatchRate)) && !CQD) {
      return TPortError::prDespatchMissing;
    }
  }

  // 5: the laytime window.
  if (P.LayTimeCountFrom.Date == EmptyDay)
    return TPortError::prCountDateMissing;
  if (!IsMinuteOfDay(P.LayTimeCountFrom.Time))
    return TPortError::prCountTimeMissing;
  if (P.LayTimeOpCompleted.Date == EmptyDay)
    return TPortError::prCompletedDateMissing;
  if (!IsMinuteOfDay(P.LayTimeOpCompleted.Time))
    return TPortError::prCompletedTimeMissing;

  // 6: port time.
  if (longPortTime == TLongPortTime::Warn && IsPortTimeTooLong(P, S.PortTimeLimitDays))
    return TPortError::prPortTimeTooLong;

  // 7, 8: unit and rate, unless the allowance comes from the group or there is none.
  const bool allPurpose = AllPurposeApplies();
  // A unit is not required when the allowance comes from elsewhere: an all-purpose allowance, CQD,
  // or a pooled port that left its rate empty.
  if (P.PortLoadUnits == TLoadUnits::load_undef && !allPurpose && !CQD &&
      !(InReversibleGroup() && IsEmptyReal(P.PortLoadRate)))
    return TPortError::prPortLoadUnitsMissing;
  if (!allPurpose && !CQD &&
      ((!IsEmptyReal(P.PortLoadRate) && P.PortLoadRate < 0) || !std::isfinite(P.PortLoadRate)))
    return TPortError::prPortLoadRateMissing;
  // A per-unit rate of zero leaves no laytime, so the whole port time would become demurrage; this
  // is reported as a missing rate.
  if (PerUnitAllowanceOfNothing(P.PortLoadRate))
    return TPortError::prPortLoadRateMissing;

  // 9, 10, 11: cargo quantity.
  if (!std::isfinite(P.CargoQuantity))
    return TPortError::prCargoQuantityMissing;
  // A negative quantity passes only for CQD ports and where QuantityMayBeMissing finds that the
  // allowance does not depend on the quantity.
  if (P.CargoQuantity < 0 && !CQD && !QuantityMayBeMissing())
    return TPortError::prCargoQuantityMissing;
  if (PerUnitAllowanceOfNothing(P.CargoQuantity))
    return TPortError::prCargoQuantityMissing;
  if (NeedsQuantityFor(P.PortDemurrageRate, V.DemurrageRateAllPorts, V.DemurrageRateLoading,
                       V.DemurrageRateDischarging))
    return TPortError::prCargoQtyRequiredForDemurrage;
  if (!CQD && NeedsQuantityFor(P.PortDespatchRate, V.DespatchRateAllPorts, V.DespatchRateLoading,
                               V.DespatchRateDischarging))
    return TPortError::prCargoQtyRequiredForDespatch;

  // 12: allowances.
  if (const auto finding = CheckAllowances())
    return *finding;

  // 13: SHEX, complete or not at all, and only while SHEX is switched on.
  if (IsShexGiven(P)) {
    // The SHEX fields are tested in order and the first gap is reported. A complete period is
    // refused afterwards only when the voyage has SHEX switched off.
    if (P.ShexStartDay < 0)
      return TPortError::prShexStartDayMissing;
    if (!IsMinuteOfDay(P.ShexStartTime))
      return TPortError::prShexStartTimeMissing;
    if (P.ShexEndDay < 0)
      return TPortError::prShexEndDayMissing;
    if (!IsMinuteOfDay(P.ShexEndTime))
      return TPortError::prShexEndTimeMissing;
    if (V.ShexDisabled)
      return TPortError::prShexDisabled;
  }

  // 14: tanker minimum.
  if (P.TankerMinTimeAllowance != EmptyTime && !IsMinuteOfDay(P.TankerMinTimeAllowance))
    return TPortError::prTankerMinTimeAllowanceInvalid;

  // 15: pre-advice, all four fields empty or all valid; the last failing field is reported.
  if (const TPortError preAdvice = CheckPreAdvice(); preAdvice != TPortError::prOK)
    return preAdvice;

  // 16 to 19, the findings that came later. The laytime window must not end before it
  // begins, measured from the effective start, which needs a valid pre-advice; then the
  // additional allowance the port's allowance is made of, the commission on its demurrage,
  // and its demurrage tiers.
  const TDayTime start = EffectiveCountStart(P);
  // Equal stamps pass. Example: an effective start on day 10 at 08:00 and completion on day 10 at
  // 07:59 make the completion stamp one minute smaller, so the port fails.
  if (StampOf(P.LayTimeOpCompleted.Date, P.LayTimeOpCompleted.Time) <
      StampOf(start.Day, start.Minute))
    return TPortError::prLaytimeEndsBeforeStart;
  // This applies only where the port's own allowance counts. Empty days or time pass; negative
  // days fail, and so does a time that IsMinuteOfDay refuses.
  if (!allPurpose && !CQD &&
      ((P.PortAddAllowanceDays != EmptyDay && P.PortAddAllowanceDays < 0) ||
       (P.PortAddAllowanceTime != EmptyTime && !IsMinuteOfDay(P.PortAddAllowanceTime))))
    return TPortError::prAddAllowanceInvalid;
  if (!PooledOrAveraged() && !IsValidCommissionPct(P.PortCommissionPct))
    return TPortError::prCommissionPctInvalid;
  // Tiers are checked only when the port uses them; a non-negative index from FirstInvalidTier
  // means some tier failed.
  if (P.UseTieredDemurrage && Tiers.FirstInvalidTier() >= 0)
    return TPortError::prTieredRatesInvalid;
  return TPortError::prOK;
}

TPortError TPortCheck::CheckPreAdvice() const {
  const bool allEmpty = P.PreAdvDate == EmptyDay && P.PreAdvTime == EmptyTime &&
                        P.PreAdvOffsTime == EmptyTime && P.PreAdvOffsDays == EmptyDay;
  if (allEmpty)
    return TPortError::prOK;
  // Each failing test overwrites the finding, so the last failure in the order date, time, offset
  // time, offset days is returned. For example, an invalid date together with 1000 offset days
  // gives prPreAdvOffsDaysInvalid.
  TPortError finding = TPortError::prOK;
  if (P.PreAdvDate <= 0)
    finding = TPortError::prPreAdvDateInvalid;
  if (!IsMinuteOfDay(P.PreAdvTime))
    finding = TPortError::prPreAdvTimeInvalid;
  if (!IsMinuteOfDay(P.PreAdvOffsTime))
    finding = TPortError::prPreAdvOffsTimeInvalid;
  if (P.PreAdvOffsDays < 0 || P.PreAdvOffsDays > 999)
    finding = TPortError::prPreAdvOffsDaysInvalid;
  return finding;
}

} // namespace

// Keeps the calculation as a pointer so that new items can be built for it. It adds the first
// empty port, so a new collection has Count() 1.
TPortCollection::TPortCollection(TCalculation& calculation) : FCalculation(&calculation) {
  Add();
}

TPortCollection::~TPortCollection() = default;

void TPortCollection::CheckIndex(int index, const char* operation) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range(std::string("TPortCollection::") + operation + ": port " +
                            std::to_string(index) + " outside 0.." + std::to_string(Count() - 1));
}

TPortItem& TPortCollection::GetItem(int index) {
  CheckIndex(index, "GetItem");
  return *FPorts[static_cast<std::size_t>(index)];
}

const TPortItem& TPortCollection::GetItem(int index) const {
  CheckIndex(index, "GetItem");
  return *FPorts[static_cast<std::size_t>(index)];
}

void TPortCollection::SetItem(int index, const TPortItem& item) {
  GetItem(index).Assign(item);
}

TPortItem& TPortCollection::Add() {
  return Insert(Count());
}

// Unlike the other methods, this one also accepts Count() itself, which appends the new port at
// the end.
TPortItem& TPortCollection::Insert(int index) {
  if (index < 0 || index > Count())
    throw std::out_of_range("TPortCollection::Insert: port " + std::to_string(index) +
                            " outside 0.." + std::to_string(Count()));
  auto it = FPorts.insert(FPorts.begin() + index, std::make_unique<TPortItem>(*FCalculation));
  return **it;
}

void TPortCollection::Delete(int index) {
  CheckIndex(index, "Delete");
  FPorts.erase(FPorts.begin() + index);
}

void TPortCollection::Clear() {
  FPorts.clear();
}

// Names are trimmed before testing, and a tanker minimum of zero counts as empty. A port with any
// dated informative entry is not empty.
bool TPortCollection::IsEmptyRec(int index) const {
  const TPortItem& item = GetItem(index);
  const TPortRec& p = item.PortData;
  if (!Trim(p.PortName).empty() || !Trim(p.CargoName).empty() || !IsEmptyReal(p.CargoQuantity))
    return false;
  if (p.LayTimeCountFrom.Date != EmptyDay || p.LayTimeOpCompleted.Date != EmptyDay ||
      p.ShexStartDay >= 0 || p.ShexEndDay >= 0 || p.PreAdvDate != EmptyDay)
    return false;
  if (p.TankerMinTimeAllowance != EmptyTime && p.TankerMinTimeAllowance != 0)
    return false;
  for (int i = 0; i < item.PortInfoCollection.Count(); ++i) {
    if (item.PortInfoCollection.GetItem(i).FDateTimeInfoRec.Date != EmptyDay)
      return false;
  }
  return true;
}

bool TPortCollection::IsValidRec(int index, TPortError& errCode, TLongPortTime longPortTime) const {
  const TPortCheck check(FCalculation->Voyage, FCalculation->TemplateSettings, GetItem(index),
                         CalculateCQD(index));
  errCode = check.Run(longPortTime);
  return errCode == TPortError::prOK;
}

// errCode keeps the finding that IsValidRec set for the failing port. With no ports at all, the
// result is true, with −1 and prOK.
bool TPortCollection::AllRecsValid(int& errPortNum, TPortError& errCode,
                                   TLongPortTime longPortTime) const {
  for (int i = 0; i < Count(); ++i) {
    if (!IsValidRec(i, errCode, longPortTime)) {
      errPortNum = i;
      return false;
    }
  }
  errPortNum = -1;
  errCode = TPortError::prOK;
  return true;
}

int TPortCollection::GetFirstLoadPortIdx() const {
  for (int i = 0; i < Count(); ++i) {
    if (FPorts[static_cast<std::size_t>(i)]->PortData.OpLoading)
      return i;
  }
  return -1;
}

int TPortCollection::GetFirstDiscPortIdx() const {
  for (int i = 0; i < Count(); ++i) {
    if (FPorts[static_cast<std::size_t>(i)]->PortData.OpDischarging)
      return i;
  }
  return -1;
}

// A port flagged for CQD is calculated as such only in NonReversible mode; a position outside the
// collection gives false instead of throwing.
bool TPortCollection::CalculateCQD(int portIdx) const {
  if (portIdx < 0 || portIdx >= Count())
    return false;
  return FPorts[static_cast<std::size_t>(portIdx)]->PortData.PortCalcCQD &&
         FCalculation->Voyage.PortMode == TPortMode::NonReversible;
}

// The operations form a bit mask: Both (3) includes Loading (1) and Discharging (2), and a port
// doing both operations is counted once.
double TPortCollection::GetTotalCargo(TPortOperations operations) const {
  const auto wanted = static_cast<unsigned>(operations);
  const bool includeLoading = (wanted & static_cast<unsigned>(TPortOperations::Loading)) != 0;
  const bool includeDischarging =
      (wanted & static_cast<unsigned>(TPortOperations::Discharging)) != 0;
  double total = 0.0;
  std::optional<std::string> units;
  for (const auto& item : FPorts) {
    const TPortRec& p = item->PortData;
    if (!((includeLoading && p.OpLoading) || (includeDischarging && p.OpDischarging)))
      continue;
    // The first selected port fixes the unit key, and a later selected port with another key ends
    // the sum with EmptyReal. Example: "MT" and " mt" add up, while "MT" and "cbm" give EmptyReal.
    // With no selected port the result is 0.0.
    const std::string key = CargoUnitKey(p.CargoUnits);
    if (!units)
      units = key;
    else if (*units != key)
      return EmptyReal;
    if (!IsEmptyReal(p.CargoQuantity))
      total += p.CargoQuantity;
  }
  return total;
}

bool TPortCollection::IsPortTimeTooLong(int index) const {
  // The call is qualified because the member of the same name hides the free function inside the
  // class.
  return laytime::IsPortTimeTooLong(GetItem(index).PortData,
                                    FCalculation->TemplateSettings.PortTimeLimitDays);
}

TDayTime TPortCollection::EffectiveCountStart(int index) const {
  return laytime::EffectiveCountStart(GetItem(index).PortData);
}

} // namespace laytime
