/*
 * Moves a content node inside a clipped view, and a scrollbar's handle along its track. The
 * content's anchored position is itself the scroll offset, so dragging, the wheel and Update all
 * read and write that one value. Update measures the speed of a drag and spends it afterwards as
 * the fling.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace hexpour {
namespace {

constexpr float kFriction = 3;       // per second
constexpr float kSpring = 14;        // per second, back from beyond an end
constexpr float kOverdrag = 0.35f;   // how closely the content follows beyond an end
constexpr float kWheelStep = 140;    // canvas pixels
constexpr float kRestingSpeed = 10;  // canvas pixels per second

}  // namespace

ScrollView& ScrollView::AddTo(Node& node, float contentHeight) {
  node.Add<RectMask>();
  node.Add<Graphic>().presses = Presses::Takes;
  auto& view = node.Add<ScrollView>();
  view.content = node.AddChild();
  view.content->SetAnchors({0, 1}, {1, 1});
  view.content->SetPivot({0.5f, 1});
  view.SetContentHeight(contentHeight);
  return view;
}

float ScrollView::Clamped(float offset) const {
  return std::clamp(offset, 0.0f, std::max(content->Size().y - GetNode().Size().y, 0.0f));
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  content->SetAnchoredPosition({0, Clamped(offset)});
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float moved = event.delta.y / GetNode().GetInParent<Canvas>()->ScaleFactor();
  content->SetAnchoredPosition({0, Offset() + moved * (Offset() == Clamped(Offset()) ? 1 : kOverdrag)});
}

void ScrollView::OnWheel(const PointerEvent& event) { SetOffset(Offset() - event.wheel * kWheelStep); }

void ScrollView::Update() {
  const float dt = Time().RealDelta();
  float offset = Offset();
  if (dt <= 0) return;
  if (dragging_) {
    // Blending evens out jerky movement: at 60 frames a second, a third of the newest speed enters
    // each frame.
    velocity_ = Lerp(velocity_, (offset - lastOffset_) / dt, Clamp01(20 * dt));
  } else if (const float end = Clamped(offset); offset != end) {
    velocity_ = 0;
    // The exponential is the share of the overshoot that remains, about 0.79 after 1/60 s. It
    // would never quite reach the end, hence the snap within half a pixel.
    offset = std::abs(offset - end) < 0.5f ? end : Lerp(end, offset, std::exp(-kSpring * dt));
  } else if (std::abs(velocity_) > kRestingSpeed) {
    velocity_ *= std::exp(-kFriction * dt);
    offset += velocity_ * dt;
  }
  content->SetAnchoredPosition({0, offset});
  lastOffset_ = offset;
}

void Scrollbar::SetValue(float value) {
  if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
  PlaceHandle();
  onValueChanged.Raise(value_);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // The inverse of PlaceHandle: with a travel of 400, a pointer 100 above the middle gives 100 /
  // 400 + 0.5 = 0.75.
  SetValue((ScreenToLocal(*this, event.position).y - GetNode().LocalRect().Centre().y) / Travel() + 0.5f);
}

}  // namespace hexpour
