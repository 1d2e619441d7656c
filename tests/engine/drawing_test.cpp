/*
 * Checks the meshes the engine builds, the draw commands of a run, the decision whether a frame
 * needs drawing, and the packing of pictures into atlas pages. The scene tests change nodes and
 * then read what the current run would draw. The atlas tests work on an Atlas directly; those for
 * whole screens play frames in the order BeginFrame, Find, TakeUploads, with the art folders as
 * their data.
 */
#include <filesystem>
#include <set>

#include "engine/core/random.h"
#include "engine/device/screen.h"
#include "engine/draw/atlas.h"
#include "engine/draw/redraw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using DrawingTest = EngineTest;

TEST_F(DrawingTest, TheEndsOfASweptShapeAreClosedWithoutGapOrOverlap) {
  constexpr Ring kRings[] = {{0}, {1}};
  for (int sides = 3; sides <= 25; ++sides) {
    const Mesh mesh = Sweep(Circle(1, sides), kRings);
    // Half the y of the cross product is a triangle's area seen from above, positive where it
    // faces up. Upright walls add nothing, so the sums are those of the two ends: a gap makes one
    // too small, an overlap too large.
    float up = 0, down = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
      (at(0).y > 0 ? up : down) += glm::cross(at(1) - at(0), at(2) - at(0)).y / 2;
    }
    // The area of a regular polygon in a circle of radius 1; four sides give 4 * 1 / 2 = 2.
    const float area = sides * std::sin(Radians(360.0f / sides)) / 2;
    EXPECT_NEAR(up, area, 1e-4) << sides;
    EXPECT_NEAR(down, -area, 1e-4) << sides;
  }
}

TEST_F(DrawingTest, OnlyWhatLiesSquarelyUnderItsLikeIsDrawnAsCoveredAndOnlyFromAbove) {
  const Mesh rim = BevelledBox({1, 1, 1}, 0.2f);
  Mesh block = BevelledBox({1, 1, 1}, 0.1f);
  block.covered = &rim;
  // With blocks stacked 1 apart, the lower may be drawn with the rim mesh in place of its own, and
  // the test looks for that mesh among the commands.
  block.stackStep = 1;
  Node& eye = Root().AddChild();
  eye.Add<Camera>();
  Root().AddChild().Add<MeshRenderer>(&block);
  Node& upper = Root().AddChild().Add<MeshRenderer>(&block);

  // The first case is a true stack seen from well above. Each of the others spoils one thing: the
  // height, the sideways place, the turn, the size, and the pitch of the camera.
  const struct {
    Vec3 position;
    float turn, scale, pitch;
    bool covered;
  } cases[] = {{kUp, 0, 1, 60, true},   {kUp * 1.2f, 0, 1, 60, false}, {{0.2f, 1, 0}, 0, 1, 60, false},
               {kUp, 20, 1, 60, false}, {kUp, 0, 0.8f, 60, false},     {kUp, 0, 1, 30, false}};
  for (const auto& test : cases) {
    upper.SetPosition(test.position);
    upper.SetEulerAngles({0, test.turn, 0});
    upper.SetLocalScale(test.scale);
    eye.SetEulerAngles({test.pitch, 0, 0});
    // Backs the camera off along its own line of sight, so the blocks stay in view at either
    // pitch.
    eye.SetPosition(eye.Forward() * -20.0f);
    const bool drawsRim = std::ranges::any_of(Run::Current().Draw().commands, [&](const auto& command) {
      return std::holds_alternative<MeshBatch>(command) && std::get<MeshBatch>(command).mesh == &rim;
    });
    EXPECT_EQ(drawsRim, test.covered) << &test - cases;
  }
}

TEST_F(DrawingTest, OnlyAChangedFrameIsDrawnAndTheBoardLayerStandsWhileOnlyTheInterfaceChanges) {
  const Mesh box = BevelledBox({1, 1, 1}, 0.1f);
  Node& eye = Root().AddChild();
  Camera& camera = eye.Add<Camera>();
  eye.SetPosition({0, 0, -20});
  Node& block = Root().AddChild().Add<MeshRenderer>(&box).GetNode();
  Node& plate = Root().AddChild().Add<Canvas>(1, &camera).GetNode().AddChild();
  plate.SetSizeDelta({200, 200});
  Image& paint = plate.Add<Image>();

  RedrawDecision redraws;
  const auto next = [&] {
    Frames();
    return redraws.Decide(Run::Current().Draw());
  };
  EXPECT_TRUE(next().needed) << "the first frame";
  const DrawDigest still = Digest(Run::Current().Draw());
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(next().needed) << "a still screen";
  EXPECT_EQ(Digest(Run::Current().Draw()), still);
  // Without solids in the digest, keepSolids below would have nothing to keep.
  ASSERT_TRUE(still.solids);

  // The changes pile up, as none is undone. The solids drawn before can stay only while the mesh,
  // the camera and the window are as they were. Forget alters nothing in the scene, yet must bring
  // a full redraw.
  const struct {
    const char* change;
    std::function<void()> make;
    bool keepSolids;
  } cases[] = {
      {"the interface moves", [&] { plate.SetPosition(plate.Position() + Vec3(1, 0, 0)); }, true},
      {"the interface fades", [&] { paint.color.a = 0.5f; }, true},
      {"a mesh moves",
       [&] {
         block.SetPosition({0.01f, 0, 0});
       },
       false},
      {"a mesh turns",
       [&] {
         block.SetEulerAngles({0, 10, 0});
       },
       false},
      {"the camera moves",
       [&] {
         eye.SetPosition({0, 0.01f, -20});
       },
       false},
      {"the window is resized",
       [&] {
         Screen().SetDisplay({.size = {540, 900}});
       },
       false},
      {"the picture is lost", [&] { redraws.Forget(); }, false},
  };
  for (const auto& test : cases) {
    test.make();
    const Redraw redraw = next();
    EXPECT_TRUE(redraw.needed) << test.change;
    EXPECT_EQ(redraw.keepSolids, test.keepSolids) << test.change;
    EXPECT_FALSE(next().needed) << test.change << ", and then nothing";
  }
}

TEST_F(DrawingTest, TheAtlasPacksSmallPicturesAroundALargeOneAndNoneOverAnother) {
  Atlas atlas;
  const auto add = [&](int width, int height) {
    atlas.Add({width, height, std::vector<Rgba8>(width * height)});
  };
  Random random(1);
  // The large picture goes in first, so the small ones must fill the room around it, as all have
  // to end on page 0.
  add(1024, 1024);
  for (int i = 0; i < 400; ++i) add(random.Range(8, 130), random.Range(8, 130));

  std::vector<Rect> taken;
  for (const auto& [page, x, y, bitmap] : atlas.TakeUploads()) {
    const Rect rect{Vec2(x, y), Vec2(x + bitmap.width, y + bitmap.height)};
    ASSERT_EQ(page, 0);
    ASSERT_LE(std::max(rect.max.x, rect.max.y), kAtlasPageSize);
    for (const Rect& other : taken) ASSERT_TRUE(rect.Intersection(other).IsEmpty());
    taken.push_back(rect);
  }
}

// Each folder of art stands for a screen.
class AtlasTest : public DrawingTest {
 protected:
  AtlasTest() {
    const std::filesystem::path art = std::filesystem::path(assets.folderBehind) / "art";
    for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
      if (file.path().extension() != ".png" || file.path().parent_path() == art) continue;
      const std::string name = file.path().lexically_relative(art).replace_extension().string();
      // A file art/shop/coin.png becomes shop/coin in the list for shop. The iterator's order is
      // unspecified, so the order within a screen may differ between machines.
      screens[file.path().parent_path().filename()].push_back(name);
    }
  }

  // The pages that a screen drawn for a few frames at `scale` lies on.
  static std::set<int> pagesOf(Atlas& atlas, const std::vector<Sprite>& screen, float scale = 2) {
    std::set<int> pages;
    // Runs for twice the settling time. The set is cleared each frame, so the answer is where the
    // pictures lie in the last one.
    for (int frame = 0; frame < 2 * Atlas::kSettleFrames; ++frame) {
      atlas.BeginFrame();
      pages.clear();
      for (const Sprite& sprite : screen) pages.insert(atlas.Find(sprite, scale).page);
      atlas.TakeUploads();
    }
    return pages;
  }

  std::map<std::string, std::vector<Sprite>> screens;
};

// At the largest size.
TEST_F(AtlasTest, AScreensPicturesLieOnAsFewPagesWhateverScreensCameBefore) {
  ASSERT_GT(screens.size(), 4u);
  std::map<std::string, size_t> freshPages;
  // The bound on pages is the budget, or more where a single screen alone needs more.
  int most = Atlas::kPageBudget;
  for (const auto& [name, screen] : screens) {
    Atlas fresh;
    freshPages[name] = pagesOf(fresh, screen).size();
    most = std::max(most, fresh.Pages());
  }

  // One atlas meets all the screens three times over, so each has to cope with what the others
  // left. It may then take one page more than in a fresh atlas.
  Atlas seasoned;
  const int generation = seasoned.Generation();
  for (int round = 0; round < 3; ++round) {
    for (const auto& [name, screen] : screens) {
      EXPECT_LE(pagesOf(seasoned, screen).size(), freshPages[name] + 1) << name << " in round " << round;
      EXPECT_LE(seasoned.Pages(), most + 1) << "memory stays flat, at " << name;
    }
  }
  EXPECT_GT(seasoned.Generation(), generation) << "all the art is more than the budget";
}

// A larger window draws its pictures at rest larger, so they need larger pages to lie on as few. Pages grow
// only to twice the side, which the two larger windows here reach.
TEST_F(AtlasTest, AScreensPicturesAtRestLieOnAsFewPagesInALargerWindow) {
  const auto pagesAtRest = [&](Vec2 size) {
    Screen().SetDisplay({.size = size});
    std::map<std::string, size_t> pages;
    for (const auto& [name, screen] : screens) {
      Atlas atlas;
      // The scale follows the window's height: 960 / 1920 = 0.5, and 1 for the tallest.
      pages[name] = pagesOf(atlas, screen, size.y / 1920).size();
    }
    return pages;
  };
  const std::map<std::string, size_t> small = pagesAtRest({540, 960});
  for (const Vec2 size : {Vec2(810, 1440), Vec2(1080, 1920)}) {
    for (const auto& [name, pages] : pagesAtRest(size))
      EXPECT_LE(pages, small.at(name)) << name << " at " << size.y;
  }
  // The display is still 1080 by 1920 from the last turn of the loop, which calls for the larger
  // page.
  Atlas atlas;
  atlas.BeginFrame();
  EXPECT_GT(atlas.PageSize(), kAtlasPageSize);
  Screen().SetDisplay({.size = {540, 960}});
  // Uses the atlas before the next frame begins, so that the count of 0 pages below is not that of
  // an atlas never filled.
  atlas.Find(screens.begin()->second.front(), 0.5f);
  atlas.BeginFrame();
  EXPECT_EQ(atlas.PageSize(), kAtlasPageSize) << "a window made smaller";
  EXPECT_EQ(atlas.Pages(), 0) << "the larger pages are let go";

  // Twice the usual side would be more than 3000, so the page keeps its usual size even in this
  // large window.
  Screen().SetDisplay({.size = {1080, 1920}, .largestTexture = 3000});
  atlas.BeginFrame();
  EXPECT_EQ(atlas.PageSize(), kAtlasPageSize) << "no page larger than the renderer takes";
}

}  // namespace
}  // namespace hexpour
