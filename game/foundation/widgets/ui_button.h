#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace hexpour {

class Animator;

enum class TypeButton {
  Bubble,    // swells while it is held
  Lock,      // keeps still
  Animator,  // plays its clip "action", whose end is bound to OnClick
};

// The game's button: it answers a press, sounds its click and reports it.
class UIButton : public Component, public PressHandler {
 public:
  // Replaces the action set up before. What a view subscribed to ClickEvent stays.
  void SetUpEvent(Action action);
  void OnClick();
  void ReturnParent() { GetNode().SetParent(*parent); }
  void OnShow() {}
  Node& rectTransform() const { return GetNode(); }

  void OnPointerUp(const PointerEvent& data) override;
  void OnPointerDown(const PointerEvent& data) override;
  void OnPointerClick(const PointerEvent& data) override;

  Ref<Node> parent;
  TypeButton Type = TypeButton::Bubble;
  Ref<Animator> animator;
  Vec3 localScale{1};
  Signal<> ClickEvent;

 private:
  void Start() override;

  Object setUp_;  // owns the subscription of SetUpEvent
};

}  // namespace hexpour
