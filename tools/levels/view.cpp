#include "tools/levels/view.h"

namespace hexpour {
namespace {

// The 9:16 screen is the tightest: a taller one shows the same width and more height, and one of 3:4 the same
// height and more width. These are its measures, in world units.
constexpr float kHalfHeight = 9.5f;
constexpr float kHalfWidth = kHalfHeight * 9 / 16;
constexpr float kTopBar = 2 * kHalfHeight * 200 / 1920;
// The board shows this far above the middle.
constexpr float kBoardLift = 1.35f;
// Past this the camera draws back, and the board crowds the tray all the same.
constexpr float kNearestEdge = 5.5f;

// How much of a length along the board, and of a height, the pitched camera shows.
constexpr float kDepthOnScreen = 0.8f;
constexpr float kHeightOnScreen = 0.6f;

constexpr Vec2 kHalfSlot{1.22f, 1.05f};
constexpr float kTallStack = 10 * 0.3f;

}  // namespace

std::vector<Vec2> CentredPositions(const Shape& shape) {
  Vec2 sum{0};
  for (Cell cell : shape) sum += PositionOf(cell);
  std::vector<Vec2> positions;
  for (Cell cell : shape) positions.push_back(PositionOf(cell) - sum / static_cast<float>(shape.size()));
  return positions;
}

bool FitsTheView(const Shape& shape) {
  return std::ranges::all_of(CentredPositions(shape), [](Vec2 middle) {
    const float top = kBoardLift + (middle.y + kHalfSlot.y) * kDepthOnScreen + kTallStack * kHeightOnScreen;
    return std::abs(middle.x) + kHalfSlot.x <= kHalfWidth && top <= kHalfHeight - kTopBar &&
           kHalfSlot.y - middle.y <= kNearestEdge;
  });
}

}  // namespace hexpour
