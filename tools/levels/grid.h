#pragma once

#include <compare>
#include <vector>

#include "engine/core/math.h"
#include "game/board/rules/board.h"

namespace hexpour {

// A place on the hexagonal grid. Rows count half slots away from the player, so the next cell of a column is
// two rows on, and the cells of neighbouring columns lie between.
struct Cell {
  int column = 0;
  int row = 0;

  auto operator<=>(const Cell&) const = default;
};

// A board's outline, its cells in board order.
using Shape = std::vector<Cell>;

Cell Step(Cell cell, Side side);
Vec2 PositionOf(Cell cell);
// The cell nearest to where the slot stands.
Cell CellOf(const HexaData& slot);
Shape ShapeOf(const SlotList& slots);

// The cell's place in the shape, or kNoSlot.
int IndexOf(const Shape& shape, Cell cell);
int CountNeighbours(const Shape& shape, Cell cell);
bool IsConnected(const Shape& shape);
// The same for all shapes that moving, turning and mirroring make of one another.
Shape CanonicalForm(Shape shape);

// Empty open slots, named, placed and linked.
SlotList MakeSlots(const Shape& shape);

}  // namespace hexpour
