#pragma once

#include "engine/time/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/world/particle_system.h"

namespace hexpour {

// A chest of the tower. A tap takes it once it is reached, and before that shows what it holds.
class UIButtonWorldChest : public Component, public PressHandler {
 public:
  void CallStart();
  void OffFx() { particle->Stop(); }
  void ShowLocked() { Show(chestLock); }
  // Ready or taken, as the player record has it.
  void ShowReached();
  bool IsLocked() const { return render->sprite == chestLock; }

  void OnPointerClick(const PointerEvent&) override;

  int valueReward = 1;  // its number
  Ref<Image> render;
  // Ready, taken and locked.
  Sprite chestOpen, chestOpened, chestLock;
  // Enabled as the chest is taken.
  Ref<Animator> anim;
  Ref<ParticleSystem> particle;
  // What beckons while it is ready.
  Ref<Node> trfReady;

 private:
  bool IsTaken() const;
  void Show(const Sprite& look);
  void Take();
};

void BuildView(UIButtonWorldChest& chest);

}  // namespace hexpour
