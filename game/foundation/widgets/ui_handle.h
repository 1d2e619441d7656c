#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace hexpour {

// Something to hold: it swells under the pointer and reports press, release and click, without a sound.
class UIHandle : public Component, public PressHandler {
 public:
  void SetUpEventUp(Action action) { eventUp = std::move(action); }
  void SetUpEventDown(Action action) { eventDown = std::move(action); }
  void SetUpEventClick(Action action) { eventClick = std::move(action); }
  Node& rectTransform() const { return GetNode(); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { RunIfSet(eventClick); }

  Ref<Node> parent;
  Action eventUp, eventDown, eventClick;

 private:
  void Start() override { parent = GetNode().Parent(); }
};

// A surface that reports how it is dragged, in canvas pixels, and stays where it is. It needs a CanvasGroup.
class UIScrollHandle : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& data) override;
  void OnEndDrag(const PointerEvent& data) override;

  std::function<void(float, float)> OnMoveDirection, OnMoveVelocityDirection;
  Action OnEventBeginDrag;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Vec2 direction{0};

 private:
  void Start() override;
};

}  // namespace hexpour
