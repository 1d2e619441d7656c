/*
 * Moves a node with the pointer and tells both sides of a drop. UIDrop passes the drop to the
 * dragged UIDrag, whose checkDrop flag then decides at the end of the drag whether it failed.
 */
#include "game/foundation/widgets/ui_drag.h"

#include "engine/core/log.h"

namespace hexpour {

Vec2 DragDistance(const Canvas* canvas, const PointerEvent& data) {
  // At a scale factor of 1.5, 30 screen pixels are 20 canvas pixels.
  if (canvas) return data.delta / canvas->ScaleFactor();
  LogError("Canvas Null: Please Call Method SetCanvas");
  return Vec2(0);
}

void UIDrag::Awake() {
  rectTransform = GetNode();
  canvasGroup = GetNode().Get<CanvasGroup>();
}

void UIDrag::OnBeginDrag(const PointerEvent&) {
  checkDrop = false;
  canvasGroup->alpha = 0.6f;
  // Lets the pointer reach the drop area beneath the dragged node.
  canvasGroup->blocksRaycasts = false;
  RunIfSet(onDragBegin);
}

void UIDrag::OnDrag(const PointerEvent& data) {
  rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + DragDistance(canvas, data));
}

void UIDrag::OnEndDrag(const PointerEvent&) {
  canvasGroup->alpha = 1;
  canvasGroup->blocksRaycasts = true;
  RunIfSet(onDragEnd);
  // Relies on CallOnDrop having run before the drag ends.
  if (!checkDrop) RunIfSet(onDragEndFailed);
}

void UIDrag::CallOnDrop(Node& drop) {
  checkDrop = true;
  if (onDrop) onDrop(drop);
}

void UIDrop::OnDrop(const PointerEvent& data) {
  if (!data.dragged) return;
  RunIfSet(eventDrop);
  if (auto* drag = data.dragged->Get<UIDrag>()) drag->CallOnDrop(*this);
}

}  // namespace hexpour
