#pragma once

#include <array>

#include "engine/run.h"
#include "engine/time/animator.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

// Grants a reward at once, then shows it item by item over whatever paid it.
class Popup_ClaimReward : public Component {
 public:
  static constexpr float kItemGap = 0.5f, kItemTime = 1, kAfterglow = 1;

  static Ref<Popup_ClaimReward>& Instance() { return PerRun<Ref<Popup_ClaimReward>>(); }

  // `done` runs when the overlay hides. A reveal that is under way gives way to the new one.
  void ClaimReward(const Reward& reward, Action done = nullptr);
  // Each makes the overlay fill its anchor.
  void SetLocal() { PlaceUnder(*rectLocal); }
  void SetWorld() { PlaceUnder(rectWorld ? *rectWorld : *rectLocal); }

  // By RewardKind.
  std::array<Ref<Text>, kRewardKinds> txtAmounts;
  std::array<Ref<Animator>, kRewardKinds> animItems;
  Ref<ParticleSystem> particle;
  Ref<Animator> anim;
  // Over the dialogs, and in the win-streak scene, which sets its own.
  Ref<Node> rectLocal, rectWorld;

 private:
  void Awake() override;
  void OnDisable() override;

  void PlaceUnder(Node& anchor);
  Routine Reveal(std::vector<RewardItem> items);
  Routine ShowItem(RewardItem item, Vec2 at);

  std::vector<Action> done_;
};

// Its parent becomes `rectLocal`.
void BuildView(Popup_ClaimReward& overlay);
// Where the item at `index` of `count` is shown.
Vec2 RevealPlace(int index, int count);

// What a dialog pays with.
void ClaimRewardOverDialogs(const Reward& reward);

}  // namespace hexpour
