/*
 * Converts between the world and the screen for an orthographic view, with one scale for both
 * axes: on a screen 1080 pixels high, a size of 5 gives 108 pixels per unit.
 */
#include "engine/world/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/screen.h"

namespace hexpour {

void Camera::SetOrthographicSize(float size) {
  if (std::exchange(size_, size) != size) sizeChanged.Raise();
}

float Camera::PixelsPerUnit() const { return Screen().Size().y / (2 * size_); }

Mat4 Camera::WorldToScreen() const {
  // The product applies from the right: subtract the position, undo the rotation, scale, then
  // centre. A point kDepth ahead gets a z of 1.
  const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen().Size() / 2.0f, 0));
  const Mat4 projection = glm::scale(centred, Vec3(Vec2(PixelsPerUnit()), 1 / kDepth));
  return glm::translate(projection * glm::mat4_cast(glm::inverse(GetNode().Rotation())),
                        -GetNode().Position());
}

Vec2 Camera::WorldToViewportPoint(Vec3 point) const { return WorldToScreenPoint(point) / Screen().Size(); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 offset = (point - Screen().Size() / 2.0f) / PixelsPerUnit();
  return {GetNode().Position() + GetNode().Rotation() * Vec3(offset, 0), GetNode().Forward()};
}

}  // namespace hexpour
