#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace hexpour {

// An orthographic camera that looks along its node's z axis and fills the screen.
class Camera : public Component {
 public:
  static constexpr float kDepth = 120;

  // Half the visible height.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size);

  Mat4 WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec3 point) const { return Vec2(TransformPoint(WorldToScreen(), point)); }
  // From (0, 0) at the lower left of the screen to (1, 1).
  Vec2 WorldToViewportPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  // It sees the nodes of this layer, and no other camera does.
  int layer = 0;
  // Cameras and canvases draw from the lowest order up.
  int sortingOrder = 0;
  Signal<> sizeChanged;

 private:
  float PixelsPerUnit() const;

  float size_ = 5;
};

}  // namespace hexpour
