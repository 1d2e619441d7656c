#pragma once

#include "engine/ui/pointer.h"

namespace hexpour {

// The area in which a drag turns the board. Its graphic shares presses, so the board still gets them.
class AreaPointer : public Component, public PressHandler {
 public:
  bool canRotationPlane() const { return canRotationPlane_; }
  void SetCanRotationPlane(bool can) { canRotationPlane_ = can; }

  void OnPointerDown(const PointerEvent&) override { canRotationPlane_ = true; }
  void OnPointerUp(const PointerEvent&) override { canRotationPlane_ = false; }

 private:
  bool canRotationPlane_ = false;
};

}  // namespace hexpour
