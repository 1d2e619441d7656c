#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/board/hexa_data.h"

// The course of the game: when colours and locks come in, and how hard and how long each level should be.
namespace hexpour {

// Up to here a level has one kind of lock at most.
inline constexpr int kLastTeachingLevel = 40;
// From here on, placing at random should get nowhere.
inline constexpr int kFirstPuzzleLevel = 50;

// What is asked of a level.
struct Plan {
  int win_percent = 0;
  int tiles = 0;
  // Its colours are among the first `most_colors` of the enumeration.
  int fewest_colors = 0;
  int most_colors = 0;
  bool starting_stacks = false;
  std::vector<HexaTypeUnlock> locks;
};

Plan PlanLevel(int number, Random& random);

// Whether a wave of difficulty peaks at this level, so that the next is a rest.
bool IsCrest(int number);

}  // namespace hexpour
