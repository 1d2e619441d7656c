/*
 * Passes presses and drags on to callbacks. The scroll surface converts movement to canvas pixels
 * and does not move itself.
 */
#include "game/foundation/widgets/ui_handle.h"

namespace hexpour {

void UIHandle::OnPointerDown(const PointerEvent&) {
  RunIfSet(eventDown);
  GetNode().SetLocalScale(1.1f);
}

void UIHandle::OnPointerUp(const PointerEvent&) {
  RunIfSet(eventUp);
  GetNode().SetLocalScale(1);
}

void UIScrollHandle::Start() {
  canvasGroup = GetNode().Get<CanvasGroup>();
  // A canvas assigned beforehand is kept.
  if (!canvas) canvas = GetNode().GetInParent<Canvas>();
}

void UIScrollHandle::OnBeginDrag(const PointerEvent&) {
  // Undone in OnEndDrag; until then the surface lets raycasts through.
  canvasGroup->blocksRaycasts = false;
  RunIfSet(OnEventBeginDrag);
}

void UIScrollHandle::OnDrag(const PointerEvent& data) {
  direction = data.delta / canvas->ScaleFactor();
  if (OnMoveDirection) OnMoveDirection(direction.x, direction.y);
}

void UIScrollHandle::OnEndDrag(const PointerEvent& data) {
  // This is the movement of the final event, not of the whole drag.
  direction = data.delta / canvas->ScaleFactor();
  canvasGroup->blocksRaycasts = true;
  if (OnMoveVelocityDirection) OnMoveVelocityDirection(direction.x, direction.y);
}

}  // namespace hexpour
