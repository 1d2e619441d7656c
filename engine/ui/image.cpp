#include "engine/ui/image.h"

namespace hexpour {
namespace {

// The lines that cut a picture in nine: where they fall in the rectangle, and in the sprite.
struct Slices {
  std::array<Vec2, 4> at, uv;
};

// Paints the part of the picture within `crop`, shading from the crop's left edge to its right.
void PaintSlices(Painter& painter, const AtlasRegion& region, const Slices& slices, const Rect& crop,
                 Color left, Color right, const Ink& ink) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      const Rect whole = cell(slices.at), shown = whole.Intersection(crop);
      if (shown.IsEmpty()) continue;
      const auto corner = [&](float x, float y) {
        const Vec2 at = shown.At({x, y});
        return Painter::Corner{at, cell(slices.uv).At((at - whole.min) / whole.Size()),
                               Lerp(left, right, (at.x - crop.min.x) / crop.Size().x)};
      };
      painter.Quad(region, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, ink);
    }
  }
}

}  // namespace

Rect Image::Bounds() const {
  Rect rect = GetNode().LocalRect();
  if (preserveAspect) {
    const Vec2 ratio = rect.Size() / sprite.NativeSize();
    rect = Rect::Around(rect.Centre(), sprite.NativeSize() * std::min(ratio.x, ratio.y));
  }
  return rect;
}

void Image::Paint(Painter& painter) {
  Rect rect = Bounds();
  if (rect.IsEmpty() || !(fill > 0)) return;
  const float filled = rect.Size().x * Clamp01(fill);
  if (fillMode == FillMode::Capsule)
    rect.max.x = rect.min.x + std::max(filled, std::min(rect.Size().x, rect.Size().y));

  const Vec2 native = sprite.NativeSize();
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
  const float scale = std::min({border.scale, room.x, room.y});
  const Slices slices{{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
                      {Vec2(0), low / native, 1.0f - high / native, Vec2(1)}};
  const AtlasRegion region = painter.Find(sprite, low + high == Vec2(0) ? rect.Size() : native * scale);

  Rect crop = rect;
  if (fillMode == FillMode::Horizontal) crop.max = rect.At({Clamp01(fill), 1});
  // Shorter than its round end, a capsule is cut off, so that a nearly empty bar shows a sliver of its end.
  if (fillMode == FillMode::Capsule) crop.max.x = rect.min.x + filled;
  PaintSlices(painter, region, slices, crop, color, color, {.additive = additive});

  if (shineLocation <= 0 || shineLocation >= 1) return;
  const float reach = rect.Size().x / 5;
  const float x = Lerp(rect.min.x - reach, rect.max.x + reach, shineLocation);
  const Color dark = kWhite.WithAlpha(0), bright = kWhite.WithAlpha(0.6f * color.a);
  PaintSlices(painter, region, slices, {{x - reach, crop.min.y}, {x, crop.max.y}}, dark, bright,
              {.additive = true});
  PaintSlices(painter, region, slices, {{x, crop.min.y}, {x + reach, crop.max.y}}, bright, dark,
              {.additive = true});
}

}  // namespace hexpour
