// One tier of a port's tiered demurrage: the rate that applies from a given time on demurrage.
#pragma once

#include "core/ZQTypes.h"

#include <cmath>
#include <cstdint>

namespace laytime {

struct TTieredRate {
  /// Whole days after the start of demurrage at which the tier begins.
  std::int32_t FromDay = 0;
  /// Minutes (0..1440) added to FromDay.
  std::int32_t FromTimeInMinutes = 0;
  /// Amount per day; EmptyReal marks a tier whose rate was not entered.
  double Rate = EmptyReal;

  bool IsEmpty() const { return Rate == EmptyReal; }

  /// A tier the calculation can price: it begins on a day not before the start of demurrage,
  /// at a minute of day (00:00..24:00), and its rate is empty or a finite amount of at least 0.
  /// The tier entry dialog refuses what this refuses.
  bool IsValid() const {
    return FromDay >= 0 && IsMinuteOfDay(FromTimeInMinutes) &&
           (IsEmpty() || (std::isfinite(Rate) && Rate >= 0.0));
  }

  bool operator==(const TTieredRate&) const = default;
};

} // namespace laytime
