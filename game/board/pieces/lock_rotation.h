#pragma once

#include "engine/scene/component.h"

namespace hexpour {

class HexaBlock;

// Keeps a slot's lock visual at one tilt while the board turns under it.
class LockRotation : public Component {
 public:
  // The events of the unlock animation.
  void PlayFX();
  void OnHide() { SetActive(false); }

  float rotate = 0;
  Ref<HexaBlock> hexa;

 private:
  void LateUpdate() override { GetNode().SetEulerAngles({rotate, 0, 0}); }
};

// Builds the video, coin and goal locks of a slot, and binds the slot's fields for them.
void BuildLockView(HexaBlock& slot);

}  // namespace hexpour
