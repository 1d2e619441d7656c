/*
 * Turns pointer input into press, drag, drop and wheel messages to the components of nodes.
 * TargetAt finds the graphic under a point, and the nearest node at or above it with a live
 * handler gets the message. Press remembers the pressed and dragged nodes, Drag starts once the
 * pointer has gone far enough, and Release settles whether it was a click or a drop. The helpers
 * at the end map between a node's own space and the screen.
 */
#include "engine/ui/pointer.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/run.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace hexpour {
namespace {

// How far the pointer goes before a press becomes a drag, in screen heights.
constexpr float kDragThreshold = 0.01f;

template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsLive() && !component.IsDoomed() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsLive<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

Node* Pressable(Node* hit) {
  // The search stops at the nearest press handler: if that one is not interactable, no handler
  // further up gets the press instead.
  Node* node = NearestWith<PressHandler>(hit);
  return node && node->Get<PressHandler>()->IsInteractable() ? node : nullptr;
}

template <class Handler>
void Send(Node* node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  // By index: a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (auto* handler = AsLive<Handler>(*node->Components()[i])) (handler->*message)(event);
  }
}

// What has begun is ended even on a node that has been hidden meanwhile, so that nothing stays held.
template <class Handler>
void SendEnd(Node* node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  for (size_t i = 0; node && !node->IsDoomed() && i < node->Components().size(); ++i) {
    if (auto* handler = dynamic_cast<Handler*>(node->Components()[i].get())) (handler->*message)(event);
  }
}

// Not a number where the node has no area.
Vec2 Unproject(const Mat4& toScreen, Vec2 point) {
  return glm::inverse(glm::mat2(toScreen)) * (point - Vec2(toScreen[3]));
}

Mat4 LocalToScreen(const Node& node) {
  if (const auto* canvas = node.GetInParent<Canvas>()) return canvas->WorldToScreen() * node.LocalToWorld();
  const Node* layered = &node;
  while (layered->Layer() == 0 && layered->Parent()) layered = layered->Parent();
  for (const Camera* camera : Root().GetInChildren<Camera>()) {
    if (camera->layer == layered->Layer()) return camera->WorldToScreen() * node.LocalToWorld();
  }
  // No camera draws its layer: a zero matrix, which IsShown recognises by its determinant.
  return Mat4(0);
}

}  // namespace

PointerRouter::Target PointerRouter::TargetAt(Vec2 point) {
  layout_.Gather();
  // Backwards, so that of overlapping graphics the one gathered last wins.
  for (auto item = layout_.Items().rbegin(); item != layout_.Items().rend(); ++item) {
    const Graphic* graphic = item->graphic;
    if (!graphic || graphic->presses == Presses::Ignores || !item->blocksRaycasts) continue;
    Node& node = *graphic;
    const Rect rect{node.LocalRect().min - graphic->pressMargin, node.LocalRect().max + graphic->pressMargin};
    if (!item->clip.Contains(point) || !rect.Contains(Unproject(item->localToScreen, point))) continue;
    // A group that is not interactable still ends the search: the node is null, but the press
    // counts as taken if the graphic takes presses.
    return {item->interactable && TheScene().Runs(node) ? &node : nullptr,
            graphic->presses == Presses::Takes};
  }
  return {.taken = !Rect{Vec2(0), Screen().Size()}.Contains(point)};
}

void PointerRouter::Route() {
  const InputState& input = Input();
  const PointerEvent event{input.PointerPosition(), input.PointerDelta(), input.Wheel()};
  if (event.wheel != 0) {
    Send(NearestWith<WheelHandler>(TargetAt(event.position).node), &WheelHandler::OnWheel, event);
  }
  if (input.PointerDown()) {
    Press(event);
  } else if (input.PointerHeld() || input.PointerUp()) {
    // In the frame of the release the last movement is sent first, so a drag can still begin
    // before Release looks at it.
    if (dragged_ && event.delta != Vec2(0)) Drag(event);
    if (input.PointerUp()) Release(event);
  }
}

void PointerRouter::Press(const PointerEvent& event) {
  const Target target = TargetAt(event.position);
  taken_ = target.taken || TheScene().IsCovered();
  pressed_ = Pressable(target.node);
  dragged_ = NearestWith<DragHandler>(target.node);
  pressedAt_ = event.position;
  dragging_ = false;
  Send(pressed_, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Drag(PointerEvent event) {
  event.dragged = dragged_;
  if (!dragging_) {
    // On a screen 2000 pixels high, a press becomes a drag once it is 20 pixels from where it
    // began.
    if (glm::distance(event.position, pressedAt_) < kDragThreshold * Screen().Size().y) return;
    dragging_ = true;
    // When the drag belongs to another node, the pressed one is let go here and will get no click.
    // A node that handles both stays pressed until the release.
    if (pressed_ != dragged_) SendEnd(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event);
    Send(dragged_, &DragHandler::OnBeginDrag, event);
  }
  Send(dragged_, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(PointerEvent event) {
  Node* pressed = std::exchange(pressed_, nullptr);
  Node* dragged = std::exchange(dragged_, nullptr);
  event.dragged = std::exchange(dragging_, false) ? dragged : nullptr;
  // A cancelled pointer is over nothing, so the press and the drag are ended but there is neither
  // a click nor a drop.
  Node* over =
      Input().PointerCancelled() || (!pressed && !event.dragged) ? nullptr : TargetAt(event.position).node;

  SendEnd(pressed, &PressHandler::OnPointerUp, event);
  if (event.dragged) {
    // The drop comes first, so the receiver has acted by the time the dragged node hears
    // OnEndDrag.
    Send(NearestWith<DropHandler>(over), &DropHandler::OnDrop, event);
    SendEnd(event.dragged, &DragHandler::OnEndDrag, event);
  } else if (pressed == Pressable(over)) {
    Send(pressed, &PressHandler::OnPointerClick, event);
  }
}

bool IsPressTaken() { return PerRun<PointerRouter>().IsPressTaken(); }
Node* PressTargetAt(Vec2 point) { return Pressable(PerRun<PointerRouter>().TargetAt(point).node); }

Rect ScreenRect(const Node& node) { return Project(LocalToScreen(node), node.LocalRect()); }
Vec2 ScreenToLocal(const Node& node, Vec2 point) { return Unproject(LocalToScreen(node), point); }

bool IsShown(const Node& node) {
  if (!node.ActiveInHierarchy() || glm::determinant(glm::mat2(LocalToScreen(node))) == 0) return false;
  const Vec2 middle = ScreenRect(node).Centre();
  bool faded = true;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* group = above->Get<CanvasGroup>()) {
      // Tested before the flag changes, since a group's own alpha counts even when it ignores the
      // groups above. Masks go on counting either way.
      if (faded && group->alpha <= 0) return false;
      faded &= !group->ignoreParentGroups;
    }
    if (above->Get<RectMask>() && !ScreenRect(*above).Contains(middle)) return false;
  }
  return Rect{Vec2(0), Screen().Size()}.Contains(middle);
}

}  // namespace hexpour
