/*
 * Draws a ribbon through a list of points, and for a trail records that list from the node's
 * movement.
 */
#include "engine/world/line_renderer.h"

namespace hexpour {

void LineRenderer::Paint(Painter& painter) {
  if (points.size() < 2) return;
  strip_.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const float along = static_cast<float>(i) / (points.size() - 1);
    strip_.push_back({points[i], width.Evaluate(along), gradient.Evaluate(along) * color});
  }
  painter.Strip(strip_);
}

void TrailRenderer::Clear() {
  points.clear();
  stamps_.clear();
}

void TrailRenderer::LateUpdate() {
  while (!stamps_.empty() && Time().Now() - stamps_.back() > time) stamps_.pop_back();
  // stamps_ runs newest first in step with points, so cutting to its size drops the expired
  // points. A node at rest adds none, and its trail runs out.
  points.resize(stamps_.size());
  if (!points.empty() && points.front() == GetNode().Position()) return;
  points.insert(points.begin(), GetNode().Position());
  stamps_.insert(stamps_.begin(), Time().Now());
}

}  // namespace hexpour
