#pragma once

#include <iterator>

#include "game/meta/reward/reward.h"

namespace hexpour {

struct WheelSegment {
  int chance;  // in a hundred
  Reward prize;
};

// Clockwise from the top.
inline constexpr WheelSegment kWheel[] = {
    {5, {.coins = 100}},   {20, {.coins = 10}}, {5, {.gloves = 1}},  {20, {.coins = 10}},
    {5, {.refreshes = 1}}, {20, {.coins = 5}},  {5, {.hammers = 1}}, {20, {.coins = 5}},
};
inline constexpr int kWheelSegments = std::size(kWheel);

// Each spin takes this many more wins than the last, up to a limit.
inline constexpr int kSpinWinsStep = 5, kMostSpinWins = 20;

// The segment of a draw from 0 to 100. One on a boundary goes to the earlier segment.
constexpr int SegmentAt(float draw) {
  int segment = 0;
  for (int end = kWheel[0].chance; draw > end && segment + 1 < kWheelSegments;)
    end += kWheel[++segment].chance;
  return segment;
}

}  // namespace hexpour
