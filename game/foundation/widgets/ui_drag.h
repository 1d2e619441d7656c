#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace hexpour {

// How far the pointer moved in canvas pixels. Without a canvas that is an error, and no way at all.
Vec2 DragDistance(const Canvas* canvas, const PointerEvent& data);

// Something that follows the pointer until it is let go, perhaps over a UIDrop. It needs a CanvasGroup.
class UIDrag : public Component, public DragHandler {
 public:
  using DropAction = std::function<void(Node& drop)>;

  void SetCanvas(Canvas& _canvas) { canvas = _canvas; }
  void SetUpEventDrop(DropAction action) { onDrop = std::move(action); }
  void SetUpEventDragBegin(Action action) { onDragBegin = std::move(action); }
  void SetUpEventDragEnd(Action action) { onDragEnd = std::move(action); }
  void SetUpEventDragEndFailed(Action action) { onDragEndFailed = std::move(action); }
  void CallOnDrop(Node& drop);

  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& data) override;
  void OnEndDrag(const PointerEvent&) override;

  Ref<Canvas> canvas;
  Ref<Node> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  // The latest drag ended on a UIDrop.
  bool checkDrop = false;
  DropAction onDrop;
  Action onDragBegin, onDragEnd, onDragEndFailed;

 private:
  void Awake() override;
};

class UIDrop : public Component, public DropHandler {
 public:
  void SetUpEventDrop(Action _eventDrop) { eventDrop = std::move(_eventDrop); }
  void OnDrop(const PointerEvent& data) override;

  Action eventDrop;
};

}  // namespace hexpour
