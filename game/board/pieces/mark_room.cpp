/*
 * Measures how far a mark on the board overlaps the count in front of it, and decides whether
 * marks are drawn over the stacks. ShortOfFront compares heights up the screen, and RiseFor turns
 * such a distance into a rise in the world. Apart from that, OverStacks tests in each LateUpdate
 * whether the held stack covers its node, and sets the depth test of everything below the node to
 * match.
 */
#include "game/board/pieces/mark_room.h"

#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/hexa_ctrol.h"
#include "game/foundation/game_manager.h"

namespace hexpour {
namespace {

// The gap kept between two marks, in units up the screen.
constexpr float kGap = 0.1f;

// Up the screen, in world units.
float ScreenHeight(Vec3 point) {
  const float pitch = Radians(kCameraPitch);
  // At a pitch of 53 degrees, a unit of height counts for about 0.6 and a unit of z for about 0.8.
  return point.y * std::cos(pitch) + point.z * std::sin(pitch);
}

// The board turns, so any neighbour may be the one in front.
HexaBlock* InFront(HexaBlock& slot) {
  for (const Side side : kSides) {
    HexaBlock* other = slot.Neighbour(side);
    if (!other) continue;
    const Vec3 apart = slot.GetNode().Position() - other->GetNode().Position();
    // Touching slots lie 2.1 apart. One straight in front passes the limit of 1.82 in z; one 60
    // degrees round from it reaches only 1.05.
    if (apart.z > 1.5f * kSlotRadius && std::abs(apart.x) < kSlotRadius) return other;
  }
  return nullptr;
}

// The tiles of the piece or the stack that the player holds.
const std::vector<Ref<HexaCtrol>>* InHand() {
  const LevelControl& level = *LevelControl::Instance();
  if (level.currentHexaGetBlock) return &level.currentHexaGetBlock->hexaCtrols;
  const HexaBlock* pick = level.hexaBlockGlove;
  // A picked stack counts as held only once its parent node has left its resting place.
  if (pick && pick->trfParentHexa->LocalPosition() != Vec3(0)) return &pick->GetHexaCtrols();
  return nullptr;
}

bool HiddenByHand(Vec3 point) {
  const auto* tiles = InHand();
  if (!tiles || tiles->empty()) return false;
  const Camera& camera = *GameManager::Instance()->camera;
  const Vec2 at = camera.WorldToScreenPoint(point);
  const Vec2 foot = camera.WorldToScreenPoint(tiles->front()->GetNode().Position());
  const Vec2 top = camera.WorldToScreenPoint(tiles->back()->GetNode().Position());
  const float reach = kTileRadius * glm::length(Vec3(camera.WorldToScreen()[0]));
  const Vec2 along = top - foot;
  // With a single tile, foot and top coincide; t is then 0, which avoids a division by zero and
  // leaves a plain circle around the foot.
  const float t =
      glm::dot(along, along) > 0 ? Clamp01(glm::dot(at - foot, along) / glm::dot(along, along)) : 0;
  return glm::distance(at, foot + along * t) < reach;
}

void DepthTestAll(const Node& node, bool on) {
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->world.depthTest = on;
  }
  for (const auto& child : node.Children()) DepthTestAll(*child, on);
}

}  // namespace

float HalfHeight(Text& text) {
  return text.Bounds().Size().y / 2 * glm::length(Vec3(text.GetNode().LocalToWorld()[1]));
}

float ShortOfFront(HexaBlock& slot, Vec3 at, float below) {
  HexaBlock* front = InFront(slot);
  if (!front || front->GetHexaCtrols().empty()) return 0;
  Text& count = *front->txtCount;
  // A hidden count still gets its room, at the place where it would stand.
  const Vec3 label =
      count.GetNode().ActiveInHierarchy() ? count.GetNode().Position() : front->CountPosition();
  // With a label at 2, half a height of 0.3 and a mark at 2.5 reaching 0.72 down, the overlap is
  // 2.4 - 1.78 = 0.62.
  const float overlap = ScreenHeight(label) + HalfHeight(count) + kGap - (ScreenHeight(at) - below);
  return std::max(overlap, 0.0f);
}

// A rise of 1 moves a mark only about 0.6 up the screen, hence the division.
float RiseFor(float upTheScreen) { return upTheScreen / std::cos(Radians(kCameraPitch)); }

void OverStacks::LateUpdate() { DepthTestAll(GetNode(), HiddenByHand(GetNode().Position())); }

}  // namespace hexpour
