#pragma once

#include <array>

#include "engine/core/math.h"

namespace hexpour {

// Left, bottom, width and height, in pixels of the window.
using PixelBox = std::array<int, 4>;

// A clear sheet with depth and multisampling, as large as the window. Only meshes need those, and without a
// GPU they double the cost of a pixel; a sprite's edges are smooth already.
class GlSmoothLayer {
 public:
  GlSmoothLayer();

  // Wipes the sheet, and has it take what is drawn next.
  void Begin(Vec2 windowSize);
  // Averages the samples within the box into the texture, and turns back to the window.
  void End(const PixelBox& box);

  unsigned Texture() const { return texture_; }

 private:
  void Resize(glm::ivec2 size);

  glm::ivec2 size_{0};
  unsigned sheet_, color_, depth_;
  unsigned averaged_, texture_;
};

}  // namespace hexpour
