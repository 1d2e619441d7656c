#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace hexpour {

// A plain button: it dips while it is held. A graphic on or below its node must take the presses.
class Button : public Component, public PressHandler {
 public:
  bool IsInteractable() const override { return interactable; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { GetNode().SetLocalScale(restScale_); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }

  bool interactable = true;
  float heldScale = 0.94f;
  Signal<> onClick;

 private:
  Vec3 restScale_{1};
};

inline void Button::OnPointerDown(const PointerEvent&) {
  restScale_ = GetNode().LocalScale();
  GetNode().SetLocalScale(restScale_ * heldScale);
}

}  // namespace hexpour
