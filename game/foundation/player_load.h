#pragma once

#include "game/foundation/data_config.h"

namespace hexpour {

// A player record brought up to date, and the seconds from which the game clock counts down.
struct LoadedPlayer {
  DataConfig data;
  int CountDownLive = kLifePeriod;
  int CountDownTimeDaily = 0;
  int CountDownInfinity = 0;
  int CountDownWinStreak = kWinStreakPeriod;
  int CountDownRank = kWeek;
};

// What a saved record means at the stamp `now`. Without one, a new player.
LoadedPlayer LoadPlayer(std::optional<DataConfig> saved, const std::string& now);

// Grants the lives of `periods` refills. The stamp moves on with them, so that no period pays twice.
void RefillLives(DataConfig& data, int periods);

}  // namespace hexpour
