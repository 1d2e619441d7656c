/*
 * Moves one tile through its life: dressed for a colour, laid on a stack, flipped over to another
 * and at last shrunk away into the pool. The delayed steps go through `Delay`, and their
 * animations start when it runs out. A tile that is leaving is marked before its delay, so
 * `IsLeaving` already holds while it waits.
 */
#include "game/board/pieces/hexa_ctrol.h"

#include <glm/ext/quaternion_trigonometric.hpp>

#include "game/board/game_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {
namespace {

// The share of a jump that the half-turn takes.
constexpr float kTurnShare = 0.8f;

// The half-turn of a tile that starts within `from`, on the x-z plane of the stack that it jumps to.
struct Flip {
  Rect from;
  Vec3 angles;
};

constexpr Flip kFlips[] = {
    {{{-0.5f, -3}, {0.5f, -2}}, {180, 0, 0}},     {{{-0.5f, 2}, {0.5f, 3}}, {-180, 0, 0}},
    {{{-2, -1.5f}, {-1, -0.5f}}, {0, -60, -180}}, {{{-2, 0.5f}, {-1, 1.5f}}, {0, 60, -180}},
    {{{1, 0.5f}, {2, 1.5f}}, {0, -60, 180}},
};
// The sixth direction, from about (1.5, -1), and the fallback for a start outside the table's
// areas.
constexpr Vec3 kOtherFlip{0, 60, 180};

// Each half-turn is a roll over one level axis: the edge that the two slots share.
Vec3 FlipAxis(Vec3 from) {
  const auto flip = std::ranges::find_if(kFlips, [&](const Flip& f) {
    return f.from.Contains({from.x, from.z});
  });
  const Vec3 angles = flip == std::end(kFlips) ? kOtherFlip : flip->angles;
  // A half-turn about x or z followed by a turn about y equals one half-turn about that axis swung
  // by half the y angle. From (1.5, 1) the angles are (0, -60, 180): z swung by -30 degrees is
  // (-0.5, 0, 0.87), at right angles to the way between the two slots.
  return Euler({0, angles.y / 2, 0}) * glm::normalize(Vec3(angles.x, 0, angles.z));
}

}  // namespace

void HexaCtrol::Start() { mesh->mesh = GameControl::Instance()->GetMeshHexaCtrol(); }

void HexaCtrol::CallStart(HexaColor color) {
  Color = color;
  leaving_ = false;
  // A tile that comes back from the pool was shrunk to nothing by `Shrink`.
  GetNode().SetLocalScale(1);
  GetNode().SetRotation(kNoRotation);
  mesh->material = GameControl::Instance()->GetMaterialByHexaColor(color);
}

void HexaCtrol::PlaceAt(Node& parent, Vec3 localPosition) {
  CancelPending();
  Node& node = GetNode();
  node.SetParent(parent, /*keepWorldPose=*/false);
  node.SetLocalPosition(localPosition);
  node.SetLocalRotation(kNoRotation);
}

void HexaCtrol::MoveMerge(float height, float heightMax, float timeDelay, float timeMove, int index,
                          Vec3 /*direction*/) {
  CancelPending();
  GetNode().SetLocalRotation(kNoRotation);
  Delay(timeDelay, [=, this] {
    SoundManager::Instance()->PlayMerge(index);
    // The axis is fixed before the jump starts to change the local position. The tile must be
    // under its new parent by then, still at the place it comes from.
    const auto roll = [this, axis = FlipAxis(GetNode().LocalPosition())](float degrees) {
      GetNode().SetLocalRotation(glm::angleAxis(Radians(degrees), axis));
    };
    // The turn ends before the jump does: for a move of 0.5 seconds it takes 0.4.
    Animate().Value(0, 180, kTurnShare * timeMove, roll).SetEase(Ease::Linear);
    Animate().LocalJump(kUp * height, heightMax, timeMove).SetEase(Ease::Linear);
  });
}

void HexaCtrol::OnCollect(float timeDelay, float timeMove, int index) {
  leaving_ = true;
  Delay(timeDelay, [=, this] {
    SoundManager::Instance()->PlayCollect(index);
    Shrink(timeMove);
  });
}

void HexaCtrol::OnRemove(float timeDelay, float timeMove) {
  leaving_ = true;
  Delay(timeDelay, [=, this] { Shrink(timeMove); });
}

void HexaCtrol::Delay(float seconds, Action action) {
  if (seconds == 0) return action();
  After(seconds, std::move(action));
}

void HexaCtrol::Shrink(float timeMove) {
  // The tile returns to the pool only when the shrinking completes.
  Animate().Scale(0, timeMove).SetEase(Ease::Linear).OnComplete([this] {
    PoolingManager::Instance()->DespawnHexaCtrol(*this);
  });
}

}  // namespace hexpour
