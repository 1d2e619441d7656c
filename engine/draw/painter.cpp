/*
 * Turns quads and ribbons into screen vertices, indices and sprite batches at the end of a draw
 * list. The drawing methods compute four corners with Vertex and hand them to Emit, which drops
 * what lies outside the clip and extends the last batch where it can. Commands keep the order of
 * the calls. The painter refers to the list without owning it, so the list must outlive it.
 */
#include "engine/draw/painter.h"

#include "engine/run.h"

namespace hexpour {

float Painter::PixelsPerUnit() const {
  // The longer axis counts, so a node stretched one way still gets enough detail.
  return std::max(glm::length(Vec2(setup_.localToScreen[0])), glm::length(Vec2(setup_.localToScreen[1])));
}

AtlasRegion Painter::Find(const Sprite& sprite, Vec2 size) const {
  Atlas& atlas = PerRun<Atlas>();
  // Sizes may be negative for mirrored sprites. A size of 50 at 2 pixels per unit, with a native
  // size of 200, gives a scale of 0.5.
  const Vec2 scale = glm::abs(size) * PixelsPerUnit() / atlas.NativeSize(sprite);
  return atlas.Find(sprite, std::max(scale.x, scale.y));
}

void Painter::Quad(const AtlasRegion& region, const std::array<Corner, 4>& corners, const Ink& ink) {
  std::array<SpriteVertex, 4> vertices;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& [position, uv, color] = corners[i];
    vertices[i] =
        Vertex(TransformPoint(setup_.localToScreen, Vec3(position, 0)), region.uv.At(uv), color, ink);
  }
  Emit(region.page, vertices, ink);
}

void Painter::Quad(const AtlasRegion& region, const Rect& rect, Color color, const Ink& ink) {
  const auto corner = [&](float x, float y) { return Corner{rect.At({x, y}), {x, y}, color}; };
  // The corners go round the edge, as Emit's two triangles need: they share the diagonal from the
  // first to the third.
  Quad(region, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, ink);
}

void Painter::Strip(std::span<const StripPoint> points) {
  const Mat4& toScreen = setup_.worldToScreen;
  const float pixelsPerUnit = glm::length(Vec3(toScreen[0].x, toScreen[1].x, toScreen[2].x));
  const Vec2 white = Find({}, Vec2(1)).uv.min;
  std::array<SpriteVertex, 4> quad{};
  for (size_t i = 0; i < points.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, so adjoining pieces
    // meet in one shared edge. At the ends the point itself stands in for the missing neighbour.
    const Vec3 chord =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec2 along(TransformVector(toScreen, chord));
    const float halfWidth = points[i].width * pixelsPerUnit / 2;
    // The lower bound avoids a division by zero where neighbours coincide on the screen.
    const Vec3 side = Vec3(-along.y, along.x, 0) * (halfWidth / std::max(glm::length(along), 1e-4f));
    const Vec3 centre = TransformPoint(toScreen, points[i].position);
    // The last edge is reused in reverse to keep the corners going round. The first point has no
    // edge before it, so n points draw n - 1 quads.
    quad = {quad[3], quad[2], Vertex(centre + side, white, points[i].color, {}),
            Vertex(centre - side, white, points[i].color, {})};
    if (i > 0) Emit(AtlasRegion::kAnyPage, quad, {});
  }
}

SpriteVertex Painter::Vertex(Vec3 onScreen, Vec2 uv, Color color, const Ink& ink) const {
  const float alpha = Clamp01(color.a * setup_.alpha);
  // Colour is premultiplied by alpha. An additive ink keeps its colour but writes zero alpha, so
  // premultiplied blending does not dim what is behind.
  const auto byte = [alpha](float part) { return static_cast<uint8_t>(Clamp01(part) * alpha * 255.99f); };
  if (!setup_.depthTest) onScreen.z = 0.5f;
  return {onScreen,
          uv,
          {byte(color.r), byte(color.g), byte(color.b), byte(ink.additive ? 0 : 1)},
          ink.edge,
          ink.sharpness};
}

void Painter::Emit(int page, const std::array<SpriteVertex, 4>& corners, const Ink& ink) {
  Rect bounds{Vec2(corners[0].position), Vec2(corners[0].position)};
  for (const SpriteVertex& corner : corners) {
    bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
  }
  if (bounds.Intersection(setup_.clip).IsEmpty()) return;

  const bool opaque = ink.opaque && setup_.alpha >= 1;
  auto* batch = list_.commands.empty() ? nullptr : std::get_if<SpriteBatch>(&list_.commands.back());
  // A quad that fits any page joins the batch before it instead of starting another.
  if (page == AtlasRegion::kAnyPage) page = batch ? batch->page : 0;
  if (!batch || batch->page != page || batch->clip != setup_.clip || batch->depthTest != setup_.depthTest ||
      batch->opaque != opaque) {
    const SpriteBatch next{
        page, setup_.clip, setup_.depthTest, opaque, static_cast<uint32_t>(list_.indices.size()), 0};
    // The pointer is taken anew, since adding a command may move the others.
    batch = &std::get<SpriteBatch>(list_.commands.emplace_back(next));
  }

  const auto first = static_cast<uint32_t>(list_.vertices.size());
  list_.vertices.insert(list_.vertices.end(), corners.begin(), corners.end());
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(first + corner);
  batch->indexCount += 6;
}

}  // namespace hexpour
