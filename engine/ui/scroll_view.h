#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace hexpour {

// A window on a taller `content`, moved up and down by dragging, flinging and the wheel.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // Makes the node a clipped view, and adds the content: as wide as the view, and hanging from its top.
  static ScrollView& AddTo(Node& node, float contentHeight);

  void SetContentHeight(float height) { content->SetSizeDelta({0, height}); }
  // How far the content is scrolled from its top, in canvas pixels. Setting it stops a fling.
  float Offset() const { return content->AnchoredPosition().y; }
  void SetOffset(float offset);

  void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(const PointerEvent& event) override;

  Ref<Node> content;

 private:
  void Update() override;

  float Clamped(float offset) const;

  bool dragging_ = false;
  float velocity_ = 0;
  float lastOffset_ = 0;
};

// An upright track with a handle. The value runs from 0 at the bottom to 1 at the top.
class Scrollbar : public Component, public PressHandler, public DragHandler {
 public:
  explicit Scrollbar(Node& handle) : handle(handle) {}

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Ref<Node> handle;
  Signal<float> onValueChanged;

 private:
  void OnEnable() override { PlaceHandle(); }

  float Travel() const { return std::max(GetNode().Size().y - handle->Size().y, 1.0f); }
  void PlaceHandle() { handle->SetAnchoredPosition({0, (value_ - 0.5f) * Travel()}); }

  float value_ = 0;
};

}  // namespace hexpour
