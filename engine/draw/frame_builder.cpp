/*
 * Builds one frame's draw list from the sorted items of the layout. Build starts at the last item
 * that hides the whole screen, paints flat graphics one by one, and hands everything from a pass's
 * first mesh to the end of that pass to AddSolids, which brackets it with its bounds. The atlas
 * frames this work: it must begin its frame before anything is painted, and gives up its uploads
 * after everything is. The returned list is reused, so it holds only until the next Build.
 */
#include "engine/draw/frame_builder.h"

#include "engine/device/screen.h"
#include "engine/run.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace hexpour {
namespace {

bool HidesScreen(const Layout::Item& item) {
  if (!item.graphic || item.alpha < 1 || !item.graphic->IsOpaque()) return false;
  // Testing the centres of two opposite corner pixels lets an edge fall short by a fraction of a
  // pixel through rounding.
  const Rect hidden =
      Project(item.localToScreen, item.graphic->GetNode().LocalRect()).Intersection(item.clip);
  return hidden.Contains(Vec2(0.5f)) && hidden.Contains(Screen().Size() - 0.5f);
}

}  // namespace

const DrawList& FrameBuilder::Build() {
  list_.windowSize = Screen().GetDisplay().size;
  list_.screen = {{Screen().Margin(), 0}, Screen().Size() + Vec2(Screen().Margin(), 0)};
  list_.vertices.clear();
  list_.indices.clear();
  list_.instances.clear();
  list_.commands.clear();
  // This may wipe the atlas and void its regions, so it comes before the first painter asks for
  // one.
  PerRun<Atlas>().BeginFrame();
  PaintMargins();

  layout_.Gather();
  const std::vector<Layout::Item>& items = layout_.Items();
  const auto cover = std::find_if(items.rbegin(), items.rend(), HidesScreen);
  // A reverse iterator's base lies one past its item, so the step back starts the drawing with the
  // cover itself.
  for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end();) {
    if (!item->mesh) {
      AddGraphic(*item++, /*amongSolids=*/false);
      continue;
    }
    // The items are sorted by pass, so the rest of this pass is one unbroken run.
    const auto end =
        std::find_if(item, items.end(), [&](const auto& next) { return next.pass != item->pass; });
    AddSolids({std::exchange(item, end), end});
  }

  Atlas& atlas = PerRun<Atlas>();
  // Plain shapes draw from the first page, which exists only once something is on it.
  if (atlas.IsEmpty()) atlas.Add({1, 1, {Rgba8{}}});
  // Taking the uploads empties the atlas's queue, so a picture is handed to the renderer once.
  list_.uploads = atlas.TakeUploads();
  list_.atlasGeneration = atlas.Generation();
  list_.atlasPageSize = atlas.PageSize();
  return list_;
}

void FrameBuilder::PaintMargins() {
  if (!paintMargins || list_.screen.Size() == list_.windowSize) return;
  // The window as seen from the screen's corner. In a window of 1200 × 960 the screen is 720 wide
  // with a margin of 240, so this runs from -240 to 960, and the sides are -240 to 0 and 720 to
  // 960. Both calls get the whole window and differ in their clip, so a pattern lines up across
  // them.
  const Rect window{-list_.screen.min, list_.windowSize - list_.screen.min};
  for (const Rect& side : {Rect{window.min, {0, window.max.y}}, Rect{{Screen().Size().x, 0}, window.max}}) {
    Painter painter(list_, {Mat4(1), Mat4(1), side});
    paintMargins(painter, window);
  }
}

// All that a camera shows from its first mesh on.
void FrameBuilder::AddSolids(std::span<const Layout::Item> items) {
  // An index, since a reference would dangle when the commands grow.
  const size_t begin = list_.commands.size();
  list_.commands.emplace_back(BeginSolids{});
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  const auto include = [&](Vec2 point, Vec2 reach) {
    bounds = {glm::min(bounds.min, point - reach), glm::max(bounds.max, point + reach)};
  };
  const size_t firstVertex = list_.vertices.size();
  for (const Layout::Item& item : items) {
    if (item.mesh) {
      AddMesh(item);
      // The length of a screen row is the farthest that a unit sphere reaches along that axis: a
      // row of (30, 40, 0) gives 50 pixels, so a mesh of radius 2 reaches 100 to either side.
      const Mat4 rows = glm::transpose(item.localToScreen);
      const Vec2 stretch(glm::length(Vec3(rows[0])), glm::length(Vec3(rows[1])));
      include(Vec2(item.localToScreen[3]), stretch * RadiusOf(*item.shape));
    } else {
      AddGraphic(item, /*amongSolids=*/true);
    }
  }
  // Meshes add no vertices here, so these are the graphics' own.
  for (const SpriteVertex& vertex : std::span(list_.vertices).subspan(firstVertex)) {
    include(Vec2(vertex.position), Vec2(0));
  }
  std::get<BeginSolids>(list_.commands[begin]).bounds = bounds;
  list_.commands.emplace_back(EndSolids{});
}

void FrameBuilder::AddGraphic(const Layout::Item& item, bool amongSolids) {
  if (!(item.alpha * item.graphic->color.a > 0)) return;
  Painter painter(list_, {item.localToScreen, layout_.Passes()[item.pass].worldToScreen, item.clip,
                          item.alpha, amongSolids && item.graphic->world.depthTest});
  item.graphic->Paint(painter);
}

// Measured from the mesh's origin, which AddSolids takes as the centre. The result is kept by
// address, so a mesh must not change its vertices once drawn.
float FrameBuilder::RadiusOf(const Mesh& mesh) {
  const auto [entry, isNew] = radii_.try_emplace(&mesh, 0.0f);
  if (!isNew) return entry->second;
  for (const MeshVertex& vertex : mesh.vertices) {
    entry->second = std::max(entry->second, glm::length(vertex.position));
  }
  return entry->second;
}

void FrameBuilder::AddMesh(const Layout::Item& item) {
  const Layout::Pass& pass = layout_.Passes()[item.pass];
  const bool transparent = item.stage == Layout::Stage::Transparent;
  auto* batch = list_.commands.empty() ? nullptr : std::get_if<MeshBatch>(&list_.commands.back());
  // Passes need no comparison, because BeginSolids always stands between the meshes of two passes.
  // Instances are only appended, so those of a batch lie side by side from firstInstance on.
  if (!batch || batch->mesh != item.shape || batch->transparent != transparent) {
    const MeshBatch next{item.shape,
                         pass.worldToScreen,
                         pass.camera->GetNode().Forward(),
                         transparent,
                         static_cast<uint32_t>(list_.instances.size()),
                         0};
    batch = &std::get<MeshBatch>(list_.commands.emplace_back(next));
  }
  // The fourth row of such a matrix is always 0, 0, 0, 1 and is left out.
  const Mat4 rows = glm::transpose(item.mesh->GetNode().LocalToWorld());
  const Material& material = item.mesh->material;
  list_.instances.push_back({{rows[0], rows[1], rows[2]}, material.color, material.gloss, material.fill});
  ++batch->instanceCount;
}

}  // namespace hexpour
