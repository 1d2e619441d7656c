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
  void AddMesh(const Layout::Item& item, const Layout::Pass& pass);

  Layout layout_;
  DrawList list_;
};

}  // namespace hexpour
