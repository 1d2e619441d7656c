#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace hexpour {

// An upright convex prism in its node's space, for rays and boxes to hit.
class Collider : public Component {
 public:
  // The corners are on the x-z plane, anticlockwise.
  Collider(int layer, std::vector<Vec2> corners, float bottom, float top);

  // How far along the ray it enters the prism. A ray that starts inside does not hit.
  std::optional<float> Intersect(const Ray& ray) const;

  const int layer;
  const std::vector<Vec2> corners;
  const float radius;  // of the corners, about the node
  float bottom, top;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

struct Hit {
  Collider& collider;
  Vec3 point;
  float distance;
};

// The nearest hit among the live colliders whose layer has its bit set in the mask.
std::optional<Hit> Raycast(const Ray& ray, float maxDistance, int layerMask);

// The same for an unrotated box that moves along one axis; the point is where it first touches.
std::optional<Hit> BoxCast(const Ray& path, Vec3 halfExtents, float maxDistance, int layerMask);

}  // namespace hexpour
