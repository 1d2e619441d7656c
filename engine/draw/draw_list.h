#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/mesh.h"

// One frame, ready for any renderer. Positions are screen space: x and y in pixels from the lower left of
// the game's screen, z from 0 (near) to 1 (far). Colours blend with premultiplied alpha.
namespace hexpour {

using Rgba8 = std::array<uint8_t, 4>;

// Premultiplied pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;
};

// Sprites and glyphs share square texture pages, sampled bilinearly, with v = 0 at row 0. This is their
// smallest side; a large window has larger pages, since its pictures are too.
inline constexpr int kAtlasPageSize = 2048;

struct AtlasUpload {
  int page, x, y;
  Bitmap bitmap;
};

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Rgba8 color;
  // With a sharpness of 0 the result is texel * color. Otherwise the texel's alpha is a distance, and the
  // result is color * clamp((alpha - edge) * sharpness + 0.5, 0, 1).
  float edge = 0;
  float sharpness = 0;
};

struct MeshInstance {
  std::array<Vec4, 3> rows;  // of the matrix from the mesh to the world
  Color color;
  float gloss;
  float fill;  // the mesh's own height above which it is drawn as a pale blueprint
};

// Triangles of `indices`, seen from both sides. They never write depth.
struct SpriteBatch {
  int page;
  Rect clip;
  bool depthTest;
  bool opaque;  // no blending is needed
  uint32_t firstIndex, indexCount;
};

// Lit instances of one mesh, depth-tested, back faces culled. Transparent ones blend and write no depth.
struct MeshBatch {
  const Mesh* mesh;
  Mat4 worldToScreen;
  Vec3 viewDirection;
  bool transparent;
  uint32_t firstInstance, instanceCount;
};

// What stands between these two has a depth of its own and smooth edges, and lies within the bounds. Meshes
// and depth tests belong nowhere else.
struct BeginSolids {
  Rect bounds;
};
struct EndSolids {};

struct DrawList {
  Vec2 windowSize{0};
  Rect screen;  // within the window, from its lower left; meshes are clipped to it

  // To be applied once, before the commands; a page exists from the first upload that names it, and starts
  // out clear. When the generation or the side changes, all the pages before are let go.
  std::vector<AtlasUpload> uploads;
  int atlasGeneration = 0;
  int atlasPageSize = kAtlasPageSize;

  std::vector<SpriteVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshInstance> instances;
  std::vector<std::variant<SpriteBatch, MeshBatch, BeginSolids, EndSolids>> commands;
};

}  // namespace hexpour
