#include "game/board/camera/camera_view.h"

namespace hexpour {
namespace {

// Steps are of one length, so that the camera trails as far at any frame rate.
constexpr float kStep = 0.02f;

}  // namespace

void CameraView::SetSizeCamera(float value) {
  if (!cam) cam = GetNode().Get<Camera>();
  Animate().Value(cam->OrthographicSize(), value, 0.5f,
                  [this](float size) { cam->SetOrthographicSize(size); });
}

void CameraView::Update() {
  for (unstepped_ += Time().Delta(); unstepped_ >= kStep; unstepped_ -= kStep) Step();
}

void CameraView::Step() {
  if (!target_) return;
  Node& node = GetNode();
  if (IsFollow) node.SetPosition(Lerp(node.Position(), target_->Position() + Offset, Clamp01(smoothSpeed)));
  if (IsLookAt) node.LookAt(target_->Position());
}

}  // namespace hexpour
