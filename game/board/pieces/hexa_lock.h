#pragma once

#include <vector>

#include "engine/time/animator.h"
#include "game/board/hexa_data.h"

namespace hexpour {

// A plank over a slot, or the ice around one tile.
class HexaLock : public Component {
 public:
  void CallStartWood() { Type = HexaTypeUnlock::LockWood; }
  void CallStartIce();
  void CallStartGrass() {}

  // The plank flies off and returns to the pool.
  void OnHideWood();
  // Stage 0 swaps the whole block for its two pieces and sheds the first; stage 1 sheds the second.
  void OnHideIce(int stage, bool IsAnim);
  // Breaks the ice as far as it should be with so many steps left: whole from three up, cracked at two, a
  // thin coat at one. At none it shatters and returns to the pool.
  void ShowIceLeft(int steps, bool IsAnim);
  void DeactiveIce(int stage);
  void OnDespawn();

  HexaTypeUnlock Type = HexaTypeUnlock::Unlock;
  // A plank's animator, or the two pieces of a broken block.
  std::vector<Ref<Animator>> anims;
  // The unbroken block.
  Ref<Node> trfIce;

 private:
  void Crack();
};

// Relays the events of an ice block's animations.
class TriggerEventAnimator : public Component {
 public:
  void CallEventHexaLockIce() { hexaLock->OnDespawn(); }
  void CallEventHexaLockIce1() { hexaLock->DeactiveIce(0); }
  void CallEventHexaLockIce2() { hexaLock->DeactiveIce(1); }

  Ref<HexaLock> hexaLock;
};

// The lid that lies on a wood-locked slot, and a plank nailed across it.
HexaLock& WoodenLidView(Node& node);
HexaLock& WoodenPlankView(Node& node);
HexaLock& IceView(Node& node);

}  // namespace hexpour
