#pragma once

#include "engine/draw/layout.h"

namespace hexpour {

// Turns the scene into a draw list. It keeps its buffers, so a scene at rest allocates nothing.
class FrameBuilder {
 public:
  const DrawList& Build();

  // Fills a window that is wider than the screen. It paints the given rectangle, in screen pixels.
  std::function<void(Painter&, const Rect& window)> paintMargins;

 private:
  void PaintMargins();
  void AddSolids(std::span<const Layout::Item> items);
  void AddGraphic(const Layout::Item& item, bool amongSolids);
  void AddMesh(const Layout::Item& item);
  float RadiusOf(const Mesh& mesh);

  Layout layout_;
  DrawList list_;
  std::map<const Mesh*, float> radii_;
};

}  // namespace hexpour
