/*
 * Does the geometry of the hexagonal grid: steps between cells, positions in the world, and shapes
 * as lists of cells. The order of a shape is the order of its slots, so IndexOf answers both
 * whether a cell is there and which slot it is. Each step keeps column plus row even or odd, which
 * CanonicalForm relies on.
 */
#include "tools/levels/grid.h"

namespace hexpour {
namespace {

// In thousandths of a unit, so that the files get short numbers.
constexpr int kColumnPitch = 1819;
// Two rows make 2100 and a diagonal step about 2100.3, so all six neighbours are equally far away.
constexpr int kRowPitch = 1050;

// Indexed by Side, so the order must follow that enumeration.
constexpr Cell kSteps[] = {{0, 2}, {0, -2}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

void MoveFirstCellToOrigin(Shape& shape) {
  std::ranges::sort(shape);
  const Cell first = shape.front();
  for (Cell& cell : shape) cell = {cell.column - first.column, cell.row - first.row};
}

}  // namespace

Cell Step(Cell cell, Side side) {
  const Cell step = kSteps[static_cast<int>(side)];
  return {cell.column + step.column, cell.row + step.row};
}

Vec2 PositionOf(Cell cell) { return Vec2(cell.column * kColumnPitch, cell.row * kRowPitch) / 1000.0f; }

Cell CellOf(const HexaData& slot) {
  return {static_cast<int>(std::lround(slot.PositionX * 1000 / kColumnPitch)),
          static_cast<int>(std::lround(slot.PositionZ * 1000 / kRowPitch))};
}

Shape ShapeOf(const SlotList& slots) {
  Shape shape;
  for (const auto& slot : slots) shape.push_back(CellOf(*slot));
  return shape;
}

int IndexOf(const Shape& shape, Cell cell) {
  const auto found = std::ranges::find(shape, cell);
  return found == shape.end() ? kNoSlot : static_cast<int>(found - shape.begin());
}

int CountNeighbours(const Shape& shape, Cell cell) {
  return static_cast<int>(
      std::ranges::count_if(kSides, [&](Side side) { return IndexOf(shape, Step(cell, side)) != kNoSlot; }));
}

// Spreads from the first cell, so the shape must not be empty. The list grows during the loop,
// hence the index instead of an iterator. A repeated cell is reached once and makes the result
// false.
bool IsConnected(const Shape& shape) {
  Shape reached = {shape.front()};
  for (size_t i = 0; i < reached.size(); ++i) {
    for (Side side : kSides) {
      const Cell next = Step(reached[i], side);
      if (IndexOf(shape, next) != kNoSlot && IndexOf(reached, next) == kNoSlot) reached.push_back(next);
    }
  }
  return reached.size() == shape.size();
}

Shape CanonicalForm(Shape shape) {
  MoveFirstCellToOrigin(shape);
  Shape least = shape;
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    for (int turn = 0; turn < 6; ++turn) {
      // A sixth of a turn: {0, 2} goes to {1, 1}, then to {1, -1}. The halves are exact because,
      // counted from the first cell, column plus row is even in a connected shape.
      for (Cell& cell : shape) cell = {(cell.column + cell.row) / 2, (cell.row - 3 * cell.column) / 2};
      MoveFirstCellToOrigin(shape);
      least = std::min(least, shape);
    }
    // Six more turns of the mirror image follow, so the least of twelve poses stands for them all.
    for (Cell& cell : shape) cell.column = -cell.column;
  }
  return least;
}

SlotList MakeSlots(const Shape& shape) {
  SlotList slots;
  for (Cell cell : shape) {
    auto slot = std::make_shared<HexaData>();
    slot->ID = std::to_string(slots.size());
    slot->PositionX = PositionOf(cell).x;
    slot->PositionZ = PositionOf(cell).y;
    for (Side side : kSides) {
      // An ID is the place in the shape, so a link can name a slot that is not made yet.
      const int neighbour = IndexOf(shape, Step(cell, side));
      if (neighbour != kNoSlot) (*slot).*NeighbourField(side) = std::to_string(neighbour);
    }
    slots.push_back(std::move(slot));
  }
  return slots;
}

}  // namespace hexpour
