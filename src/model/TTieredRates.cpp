/*
 * Holds a port's demurrage tiers in entry order, each beginning at a day and minute after
 * demurrage starts. Add proposes the next day at the same minute. Pack drops rateless tiers except
 * the first. RepairIfNeeded guarantees a tier at day 0, 00:00. The size of a tier is the time from
 * its start to the start of the next tier, and the last tier has none.
 */
#include "model/TTieredRates.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace laytime {

void TTieredRates::CheckIndex(int index) const {
  if (index < 0 || index >= GetCount())
    throw std::out_of_range("TTieredRates: tier index " + std::to_string(index) + " outside 0.." +
                            std::to_string(GetCount() - 1));
}

TTieredRate& TTieredRates::Add() {
  // A first tier starts at day 0, 00:00 with an empty rate.
  TTieredRate tier;
  if (!FRates.empty()) {
    // A day read from a file may already be the largest a tier can begin at.
    tier.FromDay = FRates.back().FromDay == std::numeric_limits<std::int32_t>::max()
                       ? FRates.back().FromDay
                       : FRates.back().FromDay + 1;
    // The new tier keeps the last tier's minute with an empty rate. For example, after day 2 at
    // 06:00 it proposes day 3 at 06:00.
    tier.FromTimeInMinutes = FRates.back().FromTimeInMinutes;
  }
  return FRates.emplace_back(tier);
}

TTieredRate& TTieredRates::GetItem(int index) {
  CheckIndex(index);
  return FRates[static_cast<std::size_t>(index)];
}

const TTieredRate& TTieredRates::GetItem(int index) const {
  CheckIndex(index);
  return FRates[static_cast<std::size_t>(index)];
}

void TTieredRates::Delete(int index) {
  CheckIndex(index);
  FRates.erase(FRates.begin() + index);
}

bool TTieredRates::IsEmptyRec(int index) const {
  const TTieredRate& tier = GetItem(index);
  // The first tier is never empty, even without a rate, so Pack keeps it.
  return index != 0 && tier.IsEmpty();
}

int TTieredRates::FirstInvalidTier() const {
  const auto invalid = std::find_if(FRates.begin(), FRates.end(),
                                    [](const TTieredRate& tier) { return !tier.IsValid(); });
  return invalid == FRates.end() ? -1 : static_cast<int>(invalid - FRates.begin());
}

void TTieredRates::Pack() {
  // Walking backwards means a deletion never shifts an index still to be visited.
  for (int index = GetCount() - 1; index >= 1; --index)
    if (IsEmptyRec(index))
      Delete(index);
}

void TTieredRates::RepairIfNeeded() {
  // A tier at day 0, 00:00 anywhere in the list is enough; it need not be first.
  const bool hasFirstTier = std::any_of(FRates.begin(), FRates.end(), [](const TTieredRate& tier) {
    return tier.FromDay == 0 && tier.FromTimeInMinutes == 0;
  });
  if (hasFirstTier)
    return;
  // The added tier has rate 0.0, not an empty rate.
  FRates.insert(FRates.begin(), TTieredRate{0, 0, 0.0});
}

bool TTieredRates::TryGetTierSizeInMinutes(int tierIndex, std::int64_t& sizeInMinutes) const {
  // The last tier is open-ended and has no size. false leaves sizeInMinutes untouched.
  if (tierIndex < 0 || tierIndex >= GetCount() - 1)
    return false;
  const TTieredRate& tier = FRates[static_cast<std::size_t>(tierIndex)];
  const TTieredRate& next = FRates[static_cast<std::size_t>(tierIndex) + 1];
  // 64-bit throughout: days read from a file may be anything a 32-bit field holds.
  const std::int64_t wholeDaysBetween =
      std::max<std::int64_t>(std::int64_t{next.FromDay} - tier.FromDay - 1, 0);
  // From day 1 at 08:00 to day 3 at 06:00: one whole day gives 1440, plus 1440 − 480 + 360 = 1320,
  // which makes 2760 minutes (46 hours).
  sizeInMinutes = wholeDaysBetween * MinutesPerDay;
  if (next.FromDay == tier.FromDay)
    sizeInMinutes += std::int64_t{next.FromTimeInMinutes} - tier.FromTimeInMinutes;
  else
    sizeInMinutes += MinutesPerDay - std::int64_t{tier.FromTimeInMinutes} + next.FromTimeInMinutes;
  return true;
}

void TTieredRates::DefaultsFrom(double defaultRate) {
  // Every tier is replaced by one tier from day 0, 00:00 at the given rate.
  FRates.assign(1, TTieredRate{0, 0, defaultRate});
}

} // namespace laytime
