#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace hexpour {

// A carousel: a strip of pages that goes round, by a swipe or by itself. It sits on the strip, which needs a
// CanvasGroup, under a mask one page large.
class UIScroll : public Component, public DragHandler {
 public:
  // Starts the advance, or starts it over.
  void CallStart();
  void OnHide() { CancelInvoke("OnAutoMove"); }
  void SetCanvas(Canvas& _canvas) { canvas = _canvas; }
  void SetAutoMove(bool _on) { autoMove = _on; }
  void SetCurrentContent(int _currentContent);
  // Puts the present page in view, with its neighbours beside it.
  void SetContent();
  void OnMove(float distanceMove);
  void OnAutoMove();

  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& data) override;
  void OnEndDrag(const PointerEvent&) override;

  Ref<Canvas> canvas;
  // The pages, and a dot for each.
  std::vector<Ref<Node>> contents, rectDots;
  // A longer drag turns the page.
  float distanceChangeContent = 120;
  // Half the distance between two pages, and the seconds that the whole of it takes.
  float sizeView = 480;
  float timeMove = 0.4f;
  Ref<Node> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  float oldX = 0;
  bool autoMove = true;
  int currentContent = 0;

 private:
  void Awake() override;

  void ShowDots();
};

}  // namespace hexpour
