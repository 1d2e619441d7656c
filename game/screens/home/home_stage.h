#pragma once

#include "engine/world/camera.h"

namespace hexpour {

// The little world behind the home screen: an island afloat before the honeycomb. Its own camera draws it
// over the board and under the interface. It starts hidden.
class HomeStage : public Component {
 public:
  static constexpr int kLayer = 1;
  static constexpr float kPixelsPerUnit = 60;
  // From the camera to the lawn.
  static constexpr float kDistance = 40;

  // The rectangle of the interface that the stage fills.
  Ref<Node> frame;
  Ref<Camera> camera;
  Ref<Node> backdrop;
  // The middle of the island's lawn, which is clear for 3 units around: the place for a building.
  Ref<Node> plot;

 private:
  void Awake() override { SetActive(false); }
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

  void Fit() {
    // On a short screen the island draws back to keep clear of the logo and the path; on a tall one it sinks
    // below the side columns.
    const float spare = frame->Size().y - 1660;
    const float pixelsPerUnit = kPixelsPerUnit * Lerp(0.8f, 1.0f, Clamp01(spare / 260));
    const float lawn = std::min(70.0f, 130 - 0.3f * spare);
    camera->SetOrthographicSize(frame->Size().y / 2 / pixelsPerUnit);
    backdrop->SetLocalScale(1 / pixelsPerUnit);
    backdrop->SetSizeDelta(frame->Size());
    Node& eye = *camera;
    eye.SetLocalPosition(eye.LocalRotation() * Vec3(0, -lawn / pixelsPerUnit, -kDistance));
  }
};

void BuildView(HomeStage& stage);

}  // namespace hexpour
