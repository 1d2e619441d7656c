#pragma once

#include "engine/core/random.h"
#include "game/board/level_data.h"

namespace hexpour {

enum class Skill { Reference, Random };

// How a player fared over many games of one level.
struct Figures {
  int win_percent = 0;
  // The mean over the games that were won.
  int placements = 0;
};

struct EndlessFigures {
  int median_score = 0;
  int best_score = 0;
  int unfinished_games = 0;
};

// Each game takes its seed from `seeds`.
Figures PlayLevel(const LevelData& level, Skill skill, int games, Random& seeds);
EndlessFigures PlayEndless(const LevelClassicModel& model, int games, Random& seeds);

}  // namespace hexpour
