#pragma once

#include <string_view>

#include "game/board/level_data.h"

namespace hexpour {

// Makes a board from a picture in text. A line is a row of the grid and a column is six characters wide.
// A slot is "." when it is empty, else its stack from the bottom up, such as "b3g2" (Blue, Green, Red,
// Yellow, White, Purple, Cyan, blacK), after its lock if it has one: "AD", or a value after "$" (coins),
// "#" (goal), "I" (ice) or "W" (wood). Board order runs down each column, from the left.
SlotList DrawBoard(std::string_view picture);

// Gives a level whose board stands its number and goal: `tiles`, and all the wood and ice on the board.
void SetGoal(LevelData& level, int number, int tiles);

}  // namespace hexpour
