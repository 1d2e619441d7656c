#include "tools/levels/shapes.h"

#include <set>

#include "tools/levels/view.h"

namespace hexpour {
namespace {

constexpr size_t kFewestSlots = 14;
// Mean neighbours to a slot, in tenths. A board that is also the same upside down reads as a figure even
// when it is lacy; another must be more solid.
constexpr int kLeastSolidity = 37;
constexpr int kLeastSolidityOfFigure = 30;

// The middle column and the two to its right, in board order.
Shape HalfFrame() {
  Shape frame;
  for (int column = 0; column <= 2; ++column) {
    const int top = 4 + column % 2;
    for (int row = top; row >= -top; row -= 2) frame.push_back({column, row});
  }
  return frame;
}

Shape Unfold(const Shape& half_frame, unsigned chosen) {
  Shape shape;
  for (int column = -2; column <= 2; ++column) {
    for (size_t i = 0; i < half_frame.size(); ++i) {
      if (chosen >> i & 1 && half_frame[i].column == std::abs(column))
        shape.push_back({column, half_frame[i].row});
    }
  }
  return shape;
}

bool IsSameUpsideDown(const Shape& shape) {
  const auto [lowest, highest] = std::ranges::minmax(shape, {}, &Cell::row);
  return std::ranges::all_of(shape, [&shape, twice_middle = lowest.row + highest.row](Cell cell) {
    return IndexOf(shape, {cell.column, twice_middle - cell.row}) != kNoSlot;
  });
}

bool IsTidy(const Shape& shape) {
  if (shape.size() < kFewestSlots) return false;
  int links = 0;
  for (Cell cell : shape) {
    const int neighbours = CountNeighbours(shape, cell);
    if (neighbours < 2) return false;
    links += neighbours;
  }
  const int solidity = 10 * links / static_cast<int>(shape.size());
  return solidity >= (IsSameUpsideDown(shape) ? kLeastSolidityOfFigure : kLeastSolidity) &&
         IsConnected(shape);
}

}  // namespace

std::vector<Shape> TidyShapes() {
  const Shape half_frame = HalfFrame();
  std::vector<Shape> shapes;
  std::set<Shape> seen;
  for (unsigned chosen = 0; chosen < 1u << half_frame.size(); ++chosen) {
    const Shape shape = Unfold(half_frame, chosen);
    if (IsTidy(shape) && FitsTheView(shape) && seen.insert(CanonicalForm(shape)).second)
      shapes.push_back(shape);
  }
  return shapes;
}

}  // namespace hexpour
