#include "engine/world/collider.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/effects/emitters.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/lock_rotation.h"
#include "game/board/pieces/mark_room.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pieces/stack_look.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

constexpr float kLabelScale = 0.13379f;

// A booster is aimed at a stack, so the slot is then as tall as its stack. A piece is aimed at the slot's
// face, and no stack in front may catch it.
class StackReach : public Component {
 public:
  StackReach(HexaBlock& slot, Collider& collider) : slot_(slot), collider_(collider) {}

 private:
  void LateUpdate() override {
    const bool atRest = slot_->trfParentHexa->LocalPosition() == Vec3(0);
    const bool tall = atRest && LevelControl::Instance()->IsUsingBooster;
    collider_->top = kSlotTop + (tall ? slot_->dHeight * slot_->hexaCtrols.size() : 0);
  }

  Ref<HexaBlock> slot_;
  Ref<Collider> collider_;
};

// A ring spreads over the board from a stack as it is set down.
class LandingRipple : public Component {
 public:
  explicit LandingRipple(HexaBlock& slot) : slot_(slot) {
    Node& node = slot.GetNode().AddChild();
    node.SetLocalPosition(kUp * (kSlotTop + 0.05f));
    node.SetLocalEulerAngles({90, 0, 0});
    Emitter ring = Shockwave(4.4f);
    ring.sizeOverLife = {{0, 0.5f}, {1, 1, Ease::OutCubic}};
    ripple_ = node.Add<ParticleSystem>(std::vector{ring});
  }

 private:
  void OnEnable() override { wasEmpty_ = false; }

  void LateUpdate() override {
    const bool empty = slot_->hexaCtrols.empty();
    if (std::exchange(wasEmpty_, empty) && !empty) ripple_->Play();
  }

  Ref<HexaBlock> slot_;
  Ref<ParticleSystem> ripple_;
  bool wasEmpty_ = false;
};

// The free slot that a piece would land on glows, wide enough to show around the piece above it.
class LandingGlow : public Component {
 public:
  explicit LandingGlow(HexaBlock& slot)
      : slot_(slot), glow_(Decal(slot, "fx/glow", kUp * (kSlotTop + 0.02f), Vec2(5.6f), kGlow)) {}

 private:
  static constexpr Color kGlow = Rgb(0x4fcf3f);
  static constexpr float kSeconds = 0.12f;

  void OnEnable() override {
    glow_->color.a = 0;
    shownToPointer_ = false;
  }

  void LateUpdate() override {
    const LevelControl& level = *LevelControl::Instance();
    const bool aimedAt = level.LandingSlot() == slot_.Get() && slot_->CanAddBlock();
    const float step = Time().Delta() / kSeconds;
    glow_->color.a = std::clamp(glow_->color.a + (aimedAt ? step : -step), 0.0f, kGlow.a);
    glow_->SetActive(glow_->color.a > 0);

    // A dragged piece lights its slot itself; the first level's pointer has the slot lit for it.
    const bool shown = aimedAt && !level.currentHexaGetBlock;
    if (shown == shownToPointer_) return;
    shownToPointer_ = shown;
    if (shown || level.curentHexaBlockSelection != slot_.Get()) slot_->OnSelection(shown);
  }

  Ref<HexaBlock> slot_;
  Ref<Image> glow_;
  bool shownToPointer_ = false;
};

// The count rises as far as it must to stay clear of the count in front.
class CountRoom : public Component {
 public:
  explicit CountRoom(HexaBlock& slot) : slot_(slot) {}

 private:
  static constexpr float kSeconds = 0.2f;

  void LateUpdate() override {
    Node& label = slot_->txtCount->GetNode();
    const bool shown = label.ActiveInHierarchy();
    if (!shown) {
      shown_ = false;
      return;
    }
    const Vec3 rest = slot_->CountPosition();
    const float wanted = RiseFor(ShortOfFront(*slot_, rest, HalfHeight(*slot_->txtCount)));
    const float step = std::exchange(shown_, true) ? Time().Delta() / kSeconds : INFINITY;
    rise_ += std::clamp(wanted - rise_, -step, step);
    label.SetPosition(rest + kUp * rise_);
  }

  Ref<HexaBlock> slot_;
  float rise_ = 0;
  bool shown_ = false;
};

// On top of a frozen or boarded-up slot: the collections still needed beside it.
class LockBadge : public Component {
 public:
  LockBadge(HexaBlock& slot, HexaTypeUnlock lock, Sprite icon, std::string name)
      : slot_(slot), lock_(lock), badge_(slot.GetNode().AddChild()) {
    constexpr float kLift = 0.7f;
    Billboard(*badge_, std::move(icon), Vec2(kSize), kLift);
    steps_ = Numeral(*badge_, std::move(name), 0.62f, kLift);
    badge_->Add<OverStacks>();
    badge_->SetActive(false);
  }

 private:
  static constexpr float kSize = 1.1f;

  void LateUpdate() override {
    const HexaData* data = slot_->resource.get();
    badge_->SetActive(data && data->Type == lock_);
    if (!badge_->ActiveSelf()) return;
    steps_->SetNumber(data->ValueLock);
    const size_t layers = std::max(slot_->hexaCtrols.size(), slot_->hexaLocks.size());
    const Vec3 at = slot_->trfParentHexa->LocalPosition() + kUp * (kSlotTop + slot_->dHeight * layers);
    badge_->SetLocalPosition(at);
    // Then from where that puts it in the world, however the board has turned.
    badge_->SetLocalPosition(at + kUp * RiseFor(ShortOfFront(*slot_, badge_->Position(), kSize / 2)));
  }

  Ref<HexaBlock> slot_;
  HexaTypeUnlock lock_;
  Ref<Node> badge_;
  Ref<Text> steps_;
};

}  // namespace

void BuildView(HexaBlock& block) {
  Node& node = block;
  Decal(node, "fx/shadow", kUp * (kGroundHeight - 0.25f), Vec2(3.7f), Rgb(0x141a4a, 0.22f)).world.order = -1;
  node.Add<MeshRenderer>(&BaseMesh(), Material{theme::kNavy, 0.25f});
  block.mesh = node.Add<MeshRenderer>(&SlotMesh());

  block.trfParentHexa = node.AddChild();
  AddStackShadow(*block.trfParentHexa, kUp * kSlotTop);
  block.txtCount = CountLabel(node, kLabelScale);
  block.txtCount->GetNode().Add<OverStacks>();
  BuildLockView(block);
  node.Add<LandingRipple>(block);
  node.Add<LandingGlow>(block);
  node.Add<CountRoom>(block);
  node.Add<LockBadge>(block, HexaTypeUnlock::LockIce, "fx/snowflake", "txtIce");
  node.Add<LockBadge>(block, HexaTypeUnlock::LockWood, "icon/plank", "txtWood");
  node.Add<StackReach>(block, node.Add<Collider>(kSlotLayer, RegularPolygon(6, kSlotRadius), 0.0f, kSlotTop));
}

}  // namespace hexpour
