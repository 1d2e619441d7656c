#pragma once

#include <span>

#include "engine/draw/atlas.h"

namespace hexpour {

// How the texels of a shape become colour.
struct Ink {
  // Adds light to what is behind it.
  bool additive = false;
  // Hides what is behind it, which is cheaper to draw.
  bool opaque = false;
  // For distance fields: see SpriteVertex.
  float edge = 0;
  float sharpness = 0;
};

// What a graphic draws with, in its node's own space.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;  // across the region, from its lower left
    Color color;
  };

  struct Setup {
    Mat4 localToScreen;
    Mat4 worldToScreen;
    Rect clip;
    float alpha = 1;
    bool depthTest = false;
  };

  Painter(DrawList& list, const Setup& setup) : list_(list), setup_(setup) {}

  // Screen pixels to one unit of the node.
  float PixelsPerUnit() const;
  // The sprite, in as much detail as it needs to be drawn `size` units large.
  AtlasRegion Find(const Sprite& sprite, Vec2 size) const;

  void Quad(const AtlasRegion& region, const std::array<Corner, 4>& corners, const Ink& ink = {});
  void Quad(const AtlasRegion& region, const Rect& rect, Color color, const Ink& ink = {});

  struct StripPoint {
    Vec3 position;  // in the world
    float width;
    Color color;
  };
  // A ribbon that faces the camera.
  void Strip(std::span<const StripPoint> points);

 private:
  SpriteVertex Vertex(Vec3 onScreen, Vec2 uv, Color color, const Ink& ink) const;
  void Emit(int page, const std::array<SpriteVertex, 4>& corners, const Ink& ink);

  DrawList& list_;
  Setup setup_;
};

}  // namespace hexpour
