#pragma once

#include "engine/draw/layout.h"

namespace hexpour {

// In screen pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  float wheel = 0;
  // The node being dragged, if any.
  Node* dragged = nullptr;
};

// A component mixes these in to hear of the pointer. An event goes to the nearest node, from the graphic that
// was hit upward, that has a live handler of its kind.
class PressHandler {
 public:
  virtual bool IsInteractable() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the player let go over the node that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
};

// A drag that another node handles ends the press, without a click.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler {
 public:
  // Before the dragged node's OnEndDrag.
  virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;
};

// Hands the frame's pointer input to the handlers.
class PointerRouter {
 public:
  struct Target {
    Node* node = nullptr;  // none where nothing was hit, or where the press is swallowed
    bool taken = false;
  };

  void Route();
  Target TargetAt(Vec2 point);
  bool IsPressTaken() const { return taken_; }

 private:
  void Press(const PointerEvent& event);
  void Drag(PointerEvent event);
  void Release(PointerEvent event);

  Layout layout_;
  Ref<Node> pressed_, dragged_;
  Vec2 pressedAt_{0};
  bool dragging_ = false;
  bool taken_ = false;
};

// The interface took the latest press, so the world must not act on it as well.
bool IsPressTaken();

// The node whose handlers a press at this screen point would reach, or none.
Node* PressTargetAt(Vec2 point);

// The box on the screen around the node's rectangle.
Rect ScreenRect(const Node& node);
// Active, not faded out or shrunk away, and with its middle on the screen and within every mask above it.
bool IsShown(const Node& node);
// A screen point in the space of a node under a canvas.
Vec2 ScreenToLocal(const Node& node, Vec2 point);

}  // namespace hexpour
