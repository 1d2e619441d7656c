/*
 * Runs an endless strip from a few pages by placing the current one at the centre and its
 * neighbours 2 * sizeView to either side. A swipe or the timer picks a page, OnMove slides the
 * strip to it, and SetContent then recentres everything around it. At least one page is needed,
 * since indices are taken modulo their count.
 */
#include "game/foundation/widgets/ui_scroll.h"

#include "game/foundation/widgets/ui_drag.h"

namespace hexpour {
namespace {

constexpr float kAdvancePeriod = 3;
constexpr Vec2 kParked{0, 1000};

}  // namespace

void UIScroll::Awake() {
  rectTransform = GetNode();
  canvasGroup = GetNode().Get<CanvasGroup>();
  SetContent();
  CallStart();
}

void UIScroll::CallStart() {
  // Cancels the running timer first, so that two do not advance the strip.
  OnHide();
  InvokeRepeating("OnAutoMove", kAdvancePeriod, kAdvancePeriod, [this] { OnAutoMove(); });
  ShowDots();
  autoMove = true;
}

void UIScroll::OnBeginDrag(const PointerEvent&) {
  // The hand takes over from a move that is under way.
  KillTweens(*rectTransform);
  // Where the current page appears now. With the strip at -600 and the page at 960 this is 360,
  // and recentring with that offset leaves the page in place.
  const float offset = rectTransform->AnchoredPosition().x + contents[currentContent]->AnchoredPosition().x;
  SetContent();
  rectTransform->SetAnchoredPosition({offset, 0});

  canvasGroup->blocksRaycasts = false;
  oldX = offset;
  autoMove = false;
}

void UIScroll::OnDrag(const PointerEvent& data) {
  rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() +
                                     Vec2(DragDistance(canvas, data).x, 0));
}

void UIScroll::OnEndDrag(const PointerEvent&) {
  canvasGroup->blocksRaycasts = true;
  autoMove = true;
  const float dragged = rectTransform->AnchoredPosition().x - oldX;
  // A drag to the right brings the previous page.
  if (std::abs(dragged) > distanceChangeContent) SetCurrentContent(currentContent + (dragged > 0 ? -1 : 1));
  // Less distance left means a shorter slide: after 240 of 960 it takes 0.3 s instead of 0.4.
  OnMove(std::max(2 * sizeView - std::abs(dragged), 0.0f));
}

void UIScroll::SetCurrentContent(int _currentContent) {
  const int pages = std::ssize(contents);
  currentContent = _currentContent < 0 ? pages - 1 : _currentContent % pages;
}

void UIScroll::OnAutoMove() {
  if (!autoMove) return;
  SetCurrentContent(currentContent + 1);
  OnMove(2 * sizeView);
}

void UIScroll::OnMove(float distanceMove) {
  KillTweens(*rectTransform);
  Animate(*rectTransform)
      .AnchoredX(-contents[currentContent]->AnchoredPosition().x, timeMove * distanceMove / (2 * sizeView))
      .OnComplete([this] { SetContent(); });
  ShowDots();
}

void UIScroll::SetContent() {
  const int pages = std::ssize(contents);
  rectTransform->SetAnchoredPosition({0, 0});
  for (Node* page : contents) page->SetAnchoredPosition(kParked);
  // The centre comes last so that a single page, which is also its own neighbour, ends up in view.
  for (const int side : {-1, 1, 0}) {
    contents[(currentContent + side + pages) % pages]->SetAnchoredPosition({side * 2 * sizeView, 0});
  }
  ShowDots();
}

void UIScroll::ShowDots() {
  for (int i = 0; i < std::ssize(rectDots); ++i) rectDots[i]->SetLocalScale(i == currentContent ? 1 : 0);
}

}  // namespace hexpour
