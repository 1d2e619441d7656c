/*
 * Samples a quadratic Bezier curve by nested interpolation, and redraws a line from three nodes at
 * every update.
 */
#include "game/board/effects/bezier_curve.h"

namespace hexpour {

std::vector<Vec3> BezierPoints(Vec3 from, Vec3 control, Vec3 to, int segments) {
  std::vector<Vec3> points{from};
  // `from` is already in the list, so 12 segments give 13 points, the last at t = 1.
  for (int i = 1; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments;
    points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  return points;
}

void BezierCurve3PointLineRenderer::Update() {
  lineRenderer->points =
      BezierPoints(point1->Position(), point2->Position(), point3->Position(), vertexCount);
}

}  // namespace hexpour
