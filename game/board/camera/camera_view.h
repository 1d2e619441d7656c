#pragma once

#include "engine/world/camera.h"
#include "game/foundation/singleton.h"

namespace hexpour {

// Makes its camera trail a target and look at it.
class CameraView : public Singleton<CameraView> {
 public:
  Node* Target() const { return target_; }
  void SetTarget(Node* target) { target_ = target; }
  void SetSizeCamera(float value);

  // The share of the remaining way that each step covers.
  float smoothSpeed = 0.125f;
  Vec3 Offset{0};
  bool IsLookAt = false;
  bool IsFollow = false;
  Ref<Camera> cam;

 private:
  void Update() override;
  void Step();

  Ref<Node> target_;
  float unstepped_ = 0;
};

}  // namespace hexpour
