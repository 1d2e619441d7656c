#pragma once

#include <array>

#include "engine/core/math.h"

namespace hexpour {

// Left, bottom, width and height, in pixels of the window.
using PixelBox = std::array<int, 4>;

// How the edges of meshes are smoothed: by four samples a pixel, or by a filter over a layer of one sample,
// which suits a renderer where samples are dear; or not at all, to measure what smoothing costs.
enum class Smoothing { Multisample, Filter, Off };

// A clear sheet with depth, as large as the box that the meshes take and no larger, so that only those pixels
// pay for depth and smoothing; a sprite's edges are smooth already. It grows as boxes do, and never shrinks.
class GlSmoothLayer {
 public:
  GlSmoothLayer();

  // Wipes the sheet, and has it take what is drawn next within the box. Window pixels keep their
  // coordinates: the viewport moves, and a scissor must be set less the box's corner.
  void Begin(const PixelBox& box, Vec2 windowSize);
  // Resolves the samples into the texture, and turns back to the window.
  void End();

  Smoothing GetSmoothing() const { return smoothing_; }
  // In pixels of the window; the texture's texel 0 lies at its lower left.
  const PixelBox& Box() const { return box_; }
  unsigned Texture() const { return texture_; }

 private:
  void Resize(glm::ivec2 size);

  Smoothing smoothing_;
  glm::ivec2 size_{0};
  PixelBox box_{};
  Vec2 windowSize_{0};
  unsigned sheet_, color_, depth_;
  unsigned averaged_, texture_;
};

}  // namespace hexpour
