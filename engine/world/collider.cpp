/*
 * Finds the first convex prism that a ray or a moving box meets. Enabled colliders enter
 * themselves in a per-run list, which both casts scan. A ray is clipped against the planes of a
 * prism in the prism's own space, while a box is swept into a Swath in world space, and corners
 * and edges are tested against that. The Swath keeps the nearest distance so far, which lets it
 * pass over colliders that lie farther off.
 */
#include "engine/world/collider.h"

#include <array>

#include "engine/run.h"

namespace hexpour {
namespace {

struct LiveColliders : std::vector<Collider*> {};

// The part of a line that lies behind every plane so far.
struct Span {
  float from, to;

  // The line is `distance` in front of a plane at 0, and gains `rate` on it for each unit.
  void Cut(float distance, float rate) {
    // A falling distance means that the line enters here, a rising one that it leaves: 3 in front
    // at a rate of -2 enters at 1.5. A line that runs parallel in front of the plane is never
    // behind it, so its span becomes empty.
    if (rate < 0) from = std::max(from, -distance / rate);
    if (rate > 0) to = std::min(to, -distance / rate);
    if (rate == 0 && distance > 0) to = -INFINITY;
  }
  bool IsEmpty() const { return from > to; }
};

// What a moving box passes through, and the first point of a shape in it.
class Swath {
 public:
  // The path must run along one axis with a direction of length 1. Half extents of (1, 2, 3)
  // moving along x put face_ 1 ahead of the origin and make across_ (0, 2, 3). The swath begins at
  // that leading face, not at the back of the box.
  Swath(const Ray& path, Vec3 halfExtents, float distance)
      : direction_(path.direction),
        face_(path.origin + path.direction * halfExtents),
        across_(halfExtents * (1.0f - glm::abs(path.direction))),
        min_(glm::min(face_, face_ + direction_ * distance) - across_),
        max_(glm::max(face_, face_ + direction_ * distance) + across_),
        nearest_(distance) {}

  void Touch(Collider& collider) {
    const Mat4& toWorld = collider.GetNode().LocalToWorld();
    if (!MayTouch(collider, toWorld)) return;
    const auto corner = [&](size_t i, float y) {
      const Vec2 at = collider.corners[i % collider.corners.size()];
      return TransformPoint(toWorld, {at.x, y, at.y});
    };
    if (Encloses(collider, toWorld)) {
      for (size_t i = 0; i < collider.corners.size(); ++i) {
        Consider(collider, corner(i, collider.bottom));
        Consider(collider, corner(i, collider.top));
      }
      return;
    }
    bool crossed = false;
    for (size_t i = 0; i < collider.corners.size(); ++i) {
      const Vec3 low = corner(i, collider.bottom), high = corner(i, collider.top);
      // The single | keeps every edge from being skipped, since each may hold a nearer point than
      // the one before.
      crossed |= TouchEdge(collider, low, high) | TouchEdge(collider, low, corner(i + 1, collider.bottom)) |
                 TouchEdge(collider, high, corner(i + 1, collider.top));
    }
    // A small box can also meet a face with one of its own corners.
    if (crossed && Contains(toWorld[3], collider.radius)) return;
    for (int i = 0; i < 8; ++i) {
      // across_ is 0 along the path, so the eight sign patterns give the four front corners, each
      // twice.
      const Ray edge{face_ + across_ * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1), direction_};
      if (const auto distance = collider.Intersect(edge)) Consider(collider, edge.At(*distance));
    }
  }

  std::optional<Hit> hit;

 private:
  float DistanceTo(Vec3 point) const { return glm::dot(point - face_, direction_); }

  // How far from its node a shape may reach along a direction.
  static float Reach(const Collider& collider, const Mat4& toWorld, Vec3 direction) {
    const auto rate = [&](int axis) { return glm::dot(Vec3(toWorld[axis]), direction); };
    // The corners count as a full circle, so this may overestimate the reach but does not fall
    // short of it.
    return collider.radius * std::sqrt(rate(0) * rate(0) + rate(2) * rate(2)) +
           std::abs(rate(1)) * std::max(std::abs(collider.bottom), std::abs(collider.top));
  }

  bool MayTouch(const Collider& collider, const Mat4& toWorld) const {
    return DistanceTo(toWorld[3]) - Reach(collider, toWorld, direction_) < nearest_;
  }

  // No side of the swath cuts the shape, which is then first touched at a corner.
  bool Encloses(const Collider& collider, const Mat4& toWorld) const {
    const Vec3 centre = toWorld[3];
    return std::ranges::all_of(std::array{kRight, kUp, kForward}, [&](Vec3 axis) {
      const float room = std::min(glm::dot(centre - min_, axis), glm::dot(max_ - centre, axis));
      return Reach(collider, toWorld, axis) <= room;
    });
  }

  // The swath is wider than a shape about `centre`, so the box's upright edges pass it by.
  bool Contains(Vec3 centre, float radius) const {
    const Vec3 room = across_ - glm::abs(centre - face_);
    return room.x > radius || room.z > radius;
  }

  bool TouchEdge(Collider& collider, Vec3 a, Vec3 b) {
    Span span{0, 1};
    for (int axis = 0; axis < 3; ++axis) {
      span.Cut(a[axis] - max_[axis], b[axis] - a[axis]);
      span.Cut(min_[axis] - a[axis], a[axis] - b[axis]);
    }
    if (span.IsEmpty()) return false;
    // Distance changes evenly along an edge, so the nearest point of the clipped piece is one of
    // its two ends.
    Consider(collider, Lerp(a, b, span.from));
    Consider(collider, Lerp(a, b, span.to));
    return true;
  }

  void Consider(Collider& collider, Vec3 point) {
    if (DistanceTo(point) >= nearest_) return;
    nearest_ = DistanceTo(point);
    hit.emplace(Hit{collider, point, nearest_});
  }

  Vec3 direction_, face_, across_, min_, max_;
  float nearest_;
};

float Radius(const std::vector<Vec2>& corners) {
  float radius = 0;
  for (const Vec2 corner : corners) radius = std::max(radius, glm::length(corner));
  return radius;
}

}  // namespace

// The parameter has been moved from by the time radius is set, so that reads the member, which is
// declared before it.
Collider::Collider(int layer, std::vector<Vec2> corners, float bottom, float top)
    : layer(layer), corners(std::move(corners)), radius(Radius(this->corners)), bottom(bottom), top(top) {}

void Collider::OnEnable() { PerRun<LiveColliders>().push_back(this); }
void Collider::OnDisable() { std::erase(PerRun<LiveColliders>(), this); }

std::optional<float> Collider::Intersect(const Ray& ray) const {
  const Vec3 origin = GetNode().WorldToLocal(ray.origin);
  // The local direction is not normalised, so the span stays in units of the ray: at a node scale
  // of 2, a face 4 away is 2 away locally, and is approached at 0.5 per unit.
  const Vec3 direction = GetNode().WorldToLocal(ray.At(1)) - origin;
  Span span{-INFINITY, INFINITY};
  span.Cut(origin.y - top, direction.y);
  span.Cut(bottom - origin.y, -direction.y);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
    // With anticlockwise corners this points out of the prism: the edge from (1, -1) to (1, 1)
    // gives (2, 0). Its length cancels out in Cut.
    const Vec2 outward(along.y, -along.x);
    span.Cut(glm::dot(Vec2(origin.x, origin.z) - corners[i], outward),
             glm::dot(Vec2(direction.x, direction.z), outward));
  }
  if (span.IsEmpty() || span.from < 0) return std::nullopt;
  return span.from;
}

std::optional<Hit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<Hit> hit;
  for (Collider* collider : PerRun<LiveColliders>()) {
    const auto distance = layerMask >> collider->layer & 1 ? collider->Intersect(ray) : std::nullopt;
    // Strictly nearer, so a hit at exactly maxDistance does not count, and the earlier in the list
    // of two equal hits stays.
    if (distance && *distance < (hit ? hit->distance : maxDistance)) {
      hit.emplace(Hit{*collider, ray.At(*distance), *distance});
    }
  }
  return hit;
}

std::optional<Hit> BoxCast(const Ray& path, Vec3 halfExtents, float maxDistance, int layerMask) {
  Swath swath(path, halfExtents, maxDistance);
  for (Collider* collider : PerRun<LiveColliders>()) {
    if (layerMask >> collider->layer & 1) swath.Touch(*collider);
  }
  return swath.hit;
}

}  // namespace hexpour
