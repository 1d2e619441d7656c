#pragma once

#include "game/foundation/data_config.h"
#include "game/meta/reward/reward.h"

// The win streak is a tower: a step for each win, and a chest at every third.
namespace hexpour {

inline constexpr int kStreakSteps = kStreakChests * kWinsPerStreakChest;

// Chests are numbered from 1.
const Reward& StreakChestReward(int chest);
// The way to the next chest, from 0 to 1; 1 at the top.
float ShareOfNextChest(int steps);

void StartWinStreakEvent(DataConfig& player, std::string now);
// A win counts only while an event runs.
void ClimbWinStreak(DataConfig& player);

}  // namespace hexpour
