/*
 * Tests a list of rate tiers, each starting at a day and a minute of that day with a rate: where
 * Add places a new tier, which tiers count as empty, what Pack, RepairIfNeeded and DefaultsFrom
 * leave behind, the size of a tier in minutes, the first tier that fails validation, and bounds
 * checks. Tiers builds a list by adding tiers and overwriting them, so Add's own placement plays
 * no part there. TierSize turns TryGetTierSizeInMinutes into an optional, so "no size" can be told
 * apart from any number.
 */
#include "model/TTieredRates.h"

#include "core/ZQTypes.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace laytime {
namespace {

TTieredRates Tiers(const std::vector<TTieredRate>& tiers) {
  TTieredRates rates;
  for (const TTieredRate& tier : tiers)
    rates.Add() = tier;
  return rates;
}

std::optional<std::int64_t> TierSize(const TTieredRates& rates, int index) {
  // The sentinel is ignored whenever the call returns false.
  std::int64_t size = -999;
  if (!rates.TryGetTierSizeInMinutes(index, size))
    return std::nullopt;
  return size;
}

// On an empty list Add gives day 0, minute 0 with no rate. After a tier at day 3, 06:00 (360), the
// next one begins at day 4, 360. After a tier at day 2147483647, the new tier stays at that day
// instead of wrapping past the int range.
TEST(TTieredRates, AddBeginsOneDayAfterTheLastTierAtItsTime) {
  TTieredRates rates;
  EXPECT_EQ(rates.Add(), (TTieredRate{0, 0, EmptyReal}));
  rates.GetItem(0).Rate = 10000;
  rates.Add() = TTieredRate{3, 360, 15000};
  EXPECT_EQ(rates.Add(), (TTieredRate{4, 360, EmptyReal}));
  EXPECT_EQ(rates.GetCount(), 3);

  TTieredRates farOut = Tiers({{0, 0, 1}, {2147483647, 0, 1}});
  EXPECT_EQ(farOut.Add().FromDay, 2147483647);
}

// The first tier with an empty rate still counts as filled, while tier 1 with the same empty rate
// counts as empty.
TEST(TTieredRates, FirstTierIsNeverEmpty) {
  const TTieredRates rates = Tiers({{0, 0, EmptyReal}, {1, 0, EmptyReal}, {2, 0, 5.0}});
  EXPECT_FALSE(rates.IsEmptyRec(0));
  EXPECT_TRUE(rates.IsEmptyRec(1));
  EXPECT_FALSE(rates.IsEmptyRec(2));
}

// Tiers 1, 3 and 4 have empty rates and are dropped; tier 0 stays even though its rate is empty
// too.
TEST(TTieredRates, PackRemovesEmptyTiersAfterTheFirst) {
  TTieredRates rates = Tiers(
      {{0, 0, EmptyReal}, {1, 0, EmptyReal}, {2, 0, 5.0}, {3, 0, EmptyReal}, {4, 0, EmptyReal}});
  rates.Pack();
  EXPECT_EQ(rates, Tiers({{0, 0, EmptyReal}, {2, 0, 5.0}}));
}

// A free tier {0, 0, 0.0} goes in front when no tier begins at day 0, minute 0: for a list that
// starts at day 2, for an empty list, and for a first tier at day 0 but 06:00. A list that already
// begins at day 0, 00:00 is left alone.
TEST(TTieredRates, RepairInsertsAFreeFirstTierWhenNoneBeginsAtDayZero) {
  TTieredRates rates = Tiers({{2, 0, 15000}});
  rates.RepairIfNeeded();
  EXPECT_EQ(rates, Tiers({{0, 0, 0.0}, {2, 0, 15000}}));

  TTieredRates empty;
  empty.RepairIfNeeded();
  EXPECT_EQ(empty, Tiers({{0, 0, 0.0}}));

  TTieredRates sound = Tiers({{0, 0, 10000}, {2, 0, 15000}});
  sound.RepairIfNeeded();
  EXPECT_EQ(sound, Tiers({{0, 0, 10000}, {2, 0, 15000}}));

  TTieredRates notAtMidnight = Tiers({{0, 360, 10000}});
  notAtMidnight.RepairIfNeeded();
  EXPECT_EQ(notAtMidnight, Tiers({{0, 0, 0.0}, {0, 360, 10000}}));
}

TEST(TTieredRates, DefaultsFromReplacesAllTiers) {
  TTieredRates rates = Tiers({{0, 0, 1}, {1, 0, 2}});
  rates.DefaultsFrom(24000);
  EXPECT_EQ(rates, Tiers({{0, 0, 24000}}));
}

struct SizeCase {
  const char* name;
  TTieredRate tier;
  TTieredRate next;
  std::int64_t size;
};

class TierSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(TierSizeTest, IsTheDistanceBetweenBeginnings) {
  const TTieredRates rates = Tiers({GetParam().tier, GetParam().next});
  EXPECT_EQ(TierSize(rates, 0), GetParam().size);
}

// Worked sizes: 3 days × 1440 = 4320; same day 1080 − 360 = 720; next day from 18:00 to 06:00 is
// 1440 − 1080 + 360 = 720; 2 × 1440 + 360 = 3240. A later tier at an earlier time on the same day
// gives −720, not a refusal. 2147483647 days × 1440 = 3092376451680 minutes, which needs 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TierSizeTest,
    testing::Values(SizeCase{"ThreeDays", {0, 0, 1}, {3, 0, 1}, 4320},
                    SizeCase{"SameDay", {1, 360, 1}, {1, 1080, 1}, 720},
                    SizeCase{"NextDayEarlierTime", {0, 1080, 1}, {1, 360, 1}, 720},
                    SizeCase{"DaysAndHours", {0, 0, 1}, {2, 360, 1}, 3240},
                    SizeCase{"OutOfOrderSameDay", {1, 1080, 1}, {1, 360, 1}, -720},
                    SizeCase{"OutOfOrderDays", {3, 0, 1}, {1, 0, 1}, 1440},
                    SizeCase{"FarApartDays", {0, 0, 1}, {2147483647, 0, 1}, 3092376451680}),
    [](const auto& info) { return info.param.name; });

// The last tier has no following tier to measure against, and indices 2 and −1 or an empty list
// give no size instead of throwing.
TEST(TTieredRates, LastTierAndIndicesOutsideHaveNoSize) {
  const TTieredRates rates = Tiers({{0, 0, 1}, {3, 0, 1}});
  EXPECT_EQ(TierSize(rates, 1), std::nullopt);
  EXPECT_EQ(TierSize(rates, 2), std::nullopt);
  EXPECT_EQ(TierSize(rates, -1), std::nullopt);
  EXPECT_EQ(TierSize(TTieredRates(), 0), std::nullopt);
}

// −1 means every tier passes. A later tier with an empty rate, minute 1440 and a free first tier
// all pass. For NegativeRate, tier 1 is reported although tier 2 fails too, so only the first
// failure counts. NaN, infinity, a negative day and a minute outside 0..1440 each fail.
TEST(TTieredRates, FirstInvalidTierIsTheFirstTheDialogRefuses) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    const char* Name;
    std::vector<TTieredRate> Tiers;
    int Expected;
  };
  const TCase cases[] = {
      {"Valid", {{0, 0, 10000}, {3, 0, 15000}, {5, 1440, EmptyReal}}, -1},
      {"FreeFirstTier", {{0, 0, 0}, {3, 0, 15000}}, -1},
      {"NegativeRate", {{0, 0, 10000}, {3, 0, -15000}, {4, 0, -1}}, 1},
      {"RateNotANumber", {{0, 0, NaN}}, 0},
      {"InfiniteRate", {{0, 0, 10000}, {1, 0, std::numeric_limits<double>::infinity()}}, 1},
      {"NegativeDay", {{0, 0, 10000}, {-1, 0, 15000}}, 1},
      {"TimeBeyondTheDay", {{0, 0, 10000}, {1, 1441, 15000}}, 1},
      {"NegativeTime", {{0, 0, 10000}, {1, -1, 15000}}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Tiers(c.Tiers).FirstInvalidTier(), c.Expected);
  }
}

// A list of one tier throws std::out_of_range for index 1 and −1 on reading, for the emptiness
// check and for deleting.
TEST(TTieredRates, IndexOutsideTheListThrows) {
  TTieredRates rates = Tiers({{0, 0, 1}});
  EXPECT_THROW(rates.GetItem(1), std::out_of_range);
  EXPECT_THROW(rates.GetItem(-1), std::out_of_range);
  EXPECT_THROW(rates.IsEmptyRec(1), std::out_of_range);
  EXPECT_THROW(rates.Delete(1), std::out_of_range);
}

} // namespace
} // namespace laytime
