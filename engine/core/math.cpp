/*
 * Converts between Euler angles in degrees and quaternions, for the axes and the turning order
 * that the header sets.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace hexpour {
namespace {

// Brings -90 to 270, but takes a tiny negative such as -0.0005 to 0, so that rounding does not
// show up as nearly 360.
float Positive(float radians) {
  const float degrees = Degrees(radians);
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Euler(Vec3 angles) {
  return glm::angleAxis(Radians(angles.y), kUp) * glm::angleAxis(Radians(angles.x), kRight) *
         glm::angleAxis(Radians(angles.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The length of the forward axis on the ground plane; it nears 0 when looking straight up or
  // down.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = Positive(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
  if (level < 1e-4f) return {pitch, Positive(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, Positive(std::atan2(m[2].x, m[2].z)), Positive(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return Euler({Degrees(pitch), Degrees(std::atan2(forward.x, forward.z)), 0});
}

// From 350 to 10 the difference is -340, and its remainder by 360 is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace hexpour
