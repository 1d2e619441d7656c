/*
 * Draws the honeycomb as a grid of textured quads whose corner colours carry the light. The
 * backdrop graphic and the margins of a wide window share one painter and differ in rectangle,
 * look and tint.
 */
#include "game/theme/backdrop.h"

#include "engine/draw/frame_builder.h"
#include "engine/run.h"
#include "game/theme/widgets.h"

namespace hexpour::theme {
namespace {

// The light is in the corners' colours, so the whole backdrop is a single layer of pixels.
void PaintHoneycomb(Painter& painter, const Rect& rect, const Backdrop::Look& look, Color tint) {
  static const Sprite kPattern = "skin/hex_pattern";
  constexpr int kCuts = 2;  // of a tile each way, to keep the light round
  const AtlasRegion region = painter.Find(kPattern, look.tile);
  // A tile corner lies at the centre, shifted by the offset. Whole tiles of offset change nothing,
  // so fract drops them.
  const Vec2 origin = rect.Centre() - glm::fract(look.textureOffset) * look.tile;
  const Vec2 cell = look.tile / float{kCuts};
  const glm::ivec2 first(glm::floor((rect.min - origin) / cell)), last(glm::ceil((rect.max - origin) / cell));

  for (int row = first.y; row < last.y; ++row) {
    for (int column = first.x; column < last.x; ++column) {
      const Vec2 index(column, row);
      // Floor keeps cells left of or below the origin in the right tile: index -1 gives -0.5,
      // hence tile -1.
      const Vec2 tileCorner = origin + glm::floor(index / float{kCuts}) * look.tile;
      const auto corner = [&](float x, float y) {
        // Edge cells are cut at the rectangle, and their texture coordinates follow from the cut
        // point, so the pattern is cropped and not squeezed.
        const Vec2 at = glm::clamp(origin + (index + Vec2(x, y)) * cell, rect.min, rect.max);
        const float away = Eased(Ease::InOutSine, glm::length((at - rect.Centre()) / look.reach) * 0.85f);
        return Painter::Corner{at, (at - tileCorner) / look.tile, Lerp(look.light, look.dark, away) * tint};
      };
      painter.Quad(region, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, {.opaque = tint.a >= 1});
    }
  }
}

}  // namespace

Backdrop& Backdrop::AddTo(Node& parent) {
  auto& backdrop = Sheet(parent).Add<Backdrop>();
  backdrop.presses = Presses::Takes;
  return backdrop;
}

void Backdrop::FillMargins() {
  PerRun<FrameBuilder>().paintMargins = [](Painter& painter, const Rect& window) {
    // Tiles keep their proportion to the window's height: at 1080 pixels the scale is 0.5625.
    const float scale = window.Size().y / 1920;
    const Look look{
        .light = kBackdropDark, .dark = kNavy, .tile = Look().tile * scale, .reach = window.Size() / 2.0f};
    PaintHoneycomb(painter, window, look, kWhite);
  };
}

void Backdrop::Paint(Painter& painter) { PaintHoneycomb(painter, GetNode().LocalRect(), mat, color); }

}  // namespace hexpour::theme
