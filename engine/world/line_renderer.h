#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace hexpour {

// A ribbon through points of the world. Width and colour run from its first point (0) to its last (1).
class LineRenderer : public Graphic {
 public:
  void Paint(Painter& painter) override;

  std::vector<Vec3> points;
  Curve width = 0.1f;
  Gradient gradient = kWhite;

 private:
  std::vector<Painter::StripPoint> strip_;
};

// The line of where its node has been, newest point first.
class TrailRenderer : public LineRenderer {
 public:
  void Clear();

  // How long a point stays, in seconds.
  float time = 0.25f;

 private:
  void OnEnable() override { Clear(); }
  void LateUpdate() override;

  std::vector<double> stamps_;
};

}  // namespace hexpour
