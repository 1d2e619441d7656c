#include <fmt/core.h>

#include "engine/time/animator.h"
#include "game/board/hexa_block.h"
#include "game/board/pieces/lock_rotation.h"
#include "game/board/pieces/mark_room.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pieces/stack_look.h"

namespace hexpour {
namespace {

// Enough to keep the lower part of a lock clear of its slot's face.
constexpr float kLift = 0.7f;

// A lock draws back to the far edge of its slot as the stack in front grows over it.
class Peek : public Component {
 public:
  explicit Peek(HexaBlock& slot) : slot_(slot) {}

 private:
  static constexpr float kHiddenFrom = 2, kHiddenAt = 6;  // tiles in front
  static constexpr float kRise = 0.58f, kScale = 0.75f, kSeconds = 0.25f;
  // From the middle of the sign to the foot of its number.
  static constexpr float kReach = 0.72f;

  void OnEnable() override { drawnBack_ = clearance_ = 0; }

  // The sign stands upright, so its own up is up the screen.
  void LateUpdate() override {
    const float wanted = Clamp01((TilesInFront() - kHiddenFrom) / (kHiddenAt - kHiddenFrom));
    const float step = Time().Delta() / kSeconds;
    drawnBack_ += std::clamp(wanted - drawnBack_, -step, step);
    const float scale = Lerp(1.0f, kScale, drawnBack_);
    GetNode().SetLocalPosition(kUp * (kRise * drawnBack_));
    GetNode().SetLocalScale(scale);
    clearance_ +=
        std::clamp(ShortOfFront(*slot_, GetNode().Position(), kReach * scale) - clearance_, -step, step);
    GetNode().SetLocalPosition(kUp * (kRise * drawnBack_ + clearance_));
  }

  // The board turns, so any neighbour may be the one.
  float TilesInFront() const {
    for (const Side side : kSides) {
      const HexaBlock* other = slot_->Neighbour(side);
      if (other && slot_->GetNode().Position().z - other->GetNode().Position().z > 1.5f * kSlotRadius) {
        return static_cast<float>(other->hexaCtrols.size());
      }
    }
    return 0;
  }

  Ref<HexaBlock> slot_;
  float drawnBack_ = 0, clearance_ = 0;
};

void AddIcon(Node& parent, Sprite sprite, Vec2 at, float size) {
  Billboard(parent, std::move(sprite), Vec2(size), kLift).GetNode().SetAnchoredPosition(at);
}

// An icon over a number.
Text& AddPrice(Node& parent, std::string name, Sprite icon) {
  AddIcon(parent, std::move(icon), {0, 0.27f}, 0.92f);
  Text& number = Numeral(parent, std::move(name), 0.6f, kLift);
  number.GetNode().SetAnchoredPosition({0, -0.38f});
  number.GetNode().SetSizeDelta({1.3f, 0});
  return number;
}

}  // namespace

void BuildLockView(HexaBlock& slot) {
  Node& node = slot.GetNode().AddChild();
  node.SetLocalPosition(kUp * kSlotTop);
  auto& rotation = node.Add<LockRotation>();
  rotation.rotate = kCameraPitch;
  rotation.hexa = slot;

  Node& sign = node.AddChild().Add<Peek>(slot).GetNode().AddChild();
  Node &video = sign.AddChild(), &coin = sign.AddChild(), &goal = sign.AddChild();
  AddIcon(video, "icon/video", {0, 0.03f}, 1.2f);
  slot.txtCoin = AddPrice(coin, "txtCoin", "icon/coin");
  slot.txtHexa = AddPrice(goal, "txtHexa", "icon/lock");

  // A lock's trigger shows it the first time, and opens it the second.
  auto& animator = node.Add<Animator>();
  Clip& none = animator.AddClip("none", 0).Scale(sign, 0);
  const std::pair<HexaTypeUnlock, Node*> kinds[] = {{HexaTypeUnlock::LockAds, &video},
                                                    {HexaTypeUnlock::LockCoin, &coin},
                                                    {HexaTypeUnlock::LockHexa, &goal}};
  for (const auto& [type, shown] : kinds) {
    const std::string trigger = fmt::format("Trigger{}", static_cast<int>(type));
    const std::string name = fmt::format("locked{}", static_cast<int>(type));
    none.On(trigger, name);
    Clip& locked = animator.AddClip(name, 0).Scale(sign, 1).Turn(sign, 0).On(trigger, "open");
    for (const auto& kind : kinds) locked.Scale(*kind.second, kind.second == shown ? 1 : 0);
  }

  animator.GetClip("locked1").On("TriggerIdleAd", "beckon");
  animator.AddClip("beckon", 0.9f)
      .Scale(sign, {{0, 1}, {0.18f, 1.3f, Ease::OutBack}, {0.65f, 1.3f}, {0.9f, 1, Ease::InOutQuad}})
      .Turn(sign, {{0.15f, 0}, {0.25f, 12}, {0.4f, -12}, {0.55f, 8}, {0.7f, 0}})
      .On("Trigger1", "open")
      .Then("locked1");
  animator.AddClip("open", 0.4f)
      .Scale(sign, {{0, 1}, {0.2f, 1.45f, Ease::OutQuad}, {0.4f, 0, Ease::InBack}})
      .Turn(sign, {{0, 0}, {0.06f, 12}, {0.14f, -12}, {0.22f, 0}})
      .Event(0.25f, [&rotation] { rotation.PlayFX(); })
      .Event(0.4f, [&rotation] { rotation.OnHide(); });

  node.Add<OverStacks>();
  node.SetActive(false);
  slot.animLock = animator;
  slot.lockRotation = rotation;
}

}  // namespace hexpour
