/*
 * Holds the reward of each chest and the rules by which wins change the player record.
 * ClimbWinStreak adds a step for a win and flags a reached chest; it ignores wins until
 * StartWinStreakEvent has cleared the mark of a new event.
 */
#include "game/meta/win_streak/streak_rules.h"

namespace hexpour {
namespace {

constexpr Reward kChests[kStreakChests] = {
    {.coins = 15, .minutes = 15},
    {.coins = 20, .minutes = 20},
    {.coins = 25, .refreshes = 1},
    {.coins = 30, .hammers = 1},
    {.coins = 35, .gloves = 1},
    {.coins = 40, .hammers = 1, .refreshes = 1},
    {.coins = 45, .hammers = 1, .gloves = 1},
    {.coins = 50, .gloves = 1, .refreshes = 1},
    {.coins = 55, .hammers = 2},
    {.coins = 60, .gloves = 2},
    {.coins = 70, .refreshes = 2},
    {.coins = 80, .hammers = 3, .gloves = 3, .refreshes = 3, .minutes = 15},
    {.coins = 90, .hammers = 5, .gloves = 5, .refreshes = 5, .minutes = 15},
    {.coins = 100, .hammers = 10, .gloves = 10, .refreshes = 10, .minutes = 15},
};

}  // namespace

// The number is not checked and has to be from 1 to kStreakChests. Chest 3 reads row 2: 25 coins
// and a refresh.
const Reward& StreakChestReward(int chest) { return kChests[chest - 1]; }

float ShareOfNextChest(int steps) {
  if (steps >= kStreakSteps) return 1;
  // With three wins to a chest, 7 steps give 7 % 3 = 1, a third of the bar. A chest just reached
  // gives 0, so the bar starts empty again.
  return static_cast<float>(steps % kWinsPerStreakChest) / kWinsPerStreakChest;
}

void StartWinStreakEvent(DataConfig& player, std::string now) {
  player.IsNewEventWinStreak = false;
  player.TimeOpenEventWinStreak = std::move(now);
  // A chest of the last event may have been taken just after its end, with the tower still in view.
  player.RestartWinStreak();
}

void ClimbWinStreak(DataConfig& player) {
  if (player.IsNewEventWinStreak) return;
  player.IsUpStreak = true;
  // The count may pass kStreakSteps here; the tower caps it when it plays the climb.
  player.CurrentStateWinStreak = SaturatingAdd(player.CurrentStateWinStreak, 1);
  if (player.CurrentStateWinStreak % kWinsPerStreakChest == 0) player.IsNewRewardStreak = true;
}

}  // namespace hexpour
