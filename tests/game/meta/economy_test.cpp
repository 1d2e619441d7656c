/*
 * Checks two pure rules with tables of numbers: how many lives a refill buys for the coins at
 * hand, and which wheel segment an angle or share of the range falls into.
 */
#include <gtest/gtest.h>

#include "game/meta/lives/life_refill.h"
#include "game/meta/spin/wheel.h"

namespace hexpour {
namespace {

TEST(LifeRefillTest, BuysWhatIsMissingOrWhatTheCoinsReach) {
  const struct {
    // A life costs 15 coins: 74 coins buy 4 for 60. With too few for one, the gain is 0 but the
    // price still reads 15.
    int lives, coins, gain, price;
  } cases[] = {{2, 100, 3, 45}, {0, 75, 5, 75}, {0, 74, 4, 60},
               {0, 40, 2, 30},  {4, 15, 1, 15}, {1, 14, 0, 15}};
  for (const auto& [lives, coins, gain, price] : cases) {
    const LifeRefill refill = RefillFor(lives, coins);
    EXPECT_EQ(std::pair(refill.lives, refill.price), std::pair(gain, price)) << lives << " lives, " << coins;
  }
}

TEST(WheelTest, EachSegmentTakesItsRangeUpToAndWithItsEnd) {
  float start = 0;
  for (int segment = 0; const float end : {5, 25, 30, 50, 55, 75, 80, 100}) {
    // Tries each segment just past its start and exactly at its end, which still belongs to it.
    EXPECT_EQ(SegmentAt(start + 0.01f), segment);
    EXPECT_EQ(SegmentAt(end), segment++);
    start = end;
  }
  EXPECT_EQ(SegmentAt(0), 0);
}

}  // namespace
}  // namespace hexpour
