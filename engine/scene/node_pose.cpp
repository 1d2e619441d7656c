/*
 * Derives world poses and rectangles from the local fields and the parent chain. LocalToWorld
 * builds its matrix on demand and keeps it until Invalidate marks it stale, while the world
 * setters convert into the parent's space and store local values.
 */
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace hexpour {

const Mat4& Node::LocalToWorld() const {
  if (stale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    stale_ = false;
  }
  return localToWorld_;
}

void Node::Invalidate() {
  // Computing a child's matrix first computes its parent's, so a stale node has no fresh
  // descendant.
  if (stale_) return;  // and so is everything below
  stale_ = true;
  for (const auto& child : children_) child->Invalidate();
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  const glm::mat3 basis(LocalToWorld());
  if (std::abs(glm::determinant(basis)) < 1e-20f) return Vec3(0);
  return glm::inverse(basis) * (point - Position());
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation));
}

Vec2 Node::Size() const {
  if (!parent_ || anchors_.min == anchors_.max) return sizeDelta_;
  // With anchors 0 to 1, a parent 800 wide and a delta of -20, the width is 780.
  return sizeDelta_ + parent_->Size() * anchors_.Size();
}

Vec2 Node::AnchorPoint() const { return parent_ ? parent_->LocalRect().At(anchors_.At(pivot_)) : Vec2(0); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(Rect{min, max}.At(pivot_));
}

void Node::Stretch(Vec2 margin) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(margin, -margin);
}

}  // namespace hexpour
