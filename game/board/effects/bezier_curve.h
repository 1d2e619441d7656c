#pragma once

#include "engine/world/line_renderer.h"

namespace hexpour {

// The points that cut a quadratic curve into so many segments, both ends included.
std::vector<Vec3> BezierPoints(Vec3 from, Vec3 control, Vec3 to, int segments);

// Keeps a line on the curve that three nodes span.
class BezierCurve3PointLineRenderer : public Component {
 public:
  Ref<Node> point1, point2, point3;
  Ref<LineRenderer> lineRenderer;
  int vertexCount = 12;

 private:
  void Update() override;
};

}  // namespace hexpour
