/*
 * Draws short lists of sprites and meshes into an offscreen view and checks single pixels of the
 * result. AddSprite and AddSquare append geometry and its command to one shared list, Render draws
 * that list and keeps the picture, and At reads from it. Nothing empties the list in between, so a
 * second Render draws the earlier commands again.
 */
#include <gtest/gtest.h>

#include "platform/desktop/offscreen_view.h"

namespace hexpour {
namespace {

// While it lives, renderers made smooth the edges of meshes this way.
class ForcedSmoothing {
 public:
  explicit ForcedSmoothing(const char* way) { setenv("HEXPOUR_SMOOTHING", way, 1); }
  ~ForcedSmoothing() { unsetenv("HEXPOUR_SMOOTHING"); }
  ForcedSmoothing(const ForcedSmoothing&) = delete;
  ForcedSmoothing& operator=(const ForcedSmoothing&) = delete;
};

// A window of 96 x 64 with a screen of 64 x 64 in its middle.
class GlRendererTest : public testing::Test {
 protected:
  static constexpr Rect kWholeScreen{{0, 0}, {64, 64}};

  // The four corners share one texture position, one texel in from the page's corner. The four
  // white texels of the fixture's upload meet there, so the sample is white and the vertex colour
  // alone decides what is drawn.
  void AddSprite(Rect rect, float depth, Rgba8 color, Rect clip = kWholeScreen) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      list.vertices.push_back({Vec3(rect.At(corner), depth), Vec2(1.0f / kAtlasPageSize), color});
    }
    // Pushed before the six indices, so that the present size of the index list is where they
    // start.
    list.commands.push_back(
        SpriteBatch{0, clip, depth < 1, false, static_cast<uint32_t>(list.indices.size()), 6});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
  }

  // A square 16 across at a depth of 0.5, lit as if it faced along its mesh's normals.
  void AddSquare(const Mesh& mesh, Vec2 at, Color color, float fill = 100) {
    list.commands.push_back(
        MeshBatch{&mesh, Mat4(1), {0, -0.8f, 0.6f}, false, static_cast<uint32_t>(list.instances.size()), 1});
    list.instances.push_back(
        {{Vec4(1, 0, 0, at.x), Vec4(0, 1, 0, at.y), Vec4(0, 0, 1, 0.5f)}, color, 1, fill});
  }

  static Mesh Square(Vec3 normal, std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3}) {
    return {{{{0, 0, 0}, normal}, {{0, 16, 0}, normal}, {{16, 16, 0}, normal}, {{16, 0, 0}, normal}},
            indices};
  }

  void Render(OffscreenView& by) {
    by.Draw(list);
    picture = by.Picture();
  }
  void Render() { Render(view); }
  // Rows count from the far end of the picture and x starts 16 pixels in, so At(8, 8) is pixel 55
  // * 96 + 24. An x of -1 reads just outside the screen.
  Rgba8 At(int x, int y) const { return picture.pixels[(63 - y) * 96 + x + 16]; }

  // Must stay above the view: members are built in order of declaration, and the view has to find
  // the variable set.
  ForcedSmoothing multisampled_{"multisample"};
  OffscreenView view{{96, 64}};
  DrawList list{.windowSize = {96, 64},
                .screen = {{16, 0}, {80, 64}},
                .uploads = {{0, 0, 0, {2, 2, std::vector<Rgba8>(4, {255, 255, 255, 255})}}}};
  Bitmap picture;
};

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(GlRendererTest, LightsTopsInTheirOwnColourAndSidesDarker) {
  const Mesh top = Square(kUp), left = Square({-0.866f, 0, -0.5f}), right = Square({0.866f, 0, -0.5f});
  const Mesh away = Square(kUp, {2, 1, 0, 3, 2, 0});
  AddSprite(kWholeScreen, 1, kBlue);
  list.commands.push_back(BeginSolids{kWholeScreen});
  AddSquare(top, {0, 0}, Rgb(0x46c84b));
  AddSquare(left, {16, 0}, kWhite);
  AddSquare(right, {32, 0}, kWhite);
  AddSquare(away, {48, 0}, kWhite);
  // Half a pixel off the grid: the square begins at x = 32.5, so pixel 32 is half red over blue
  // and its red comes to about 128.
  AddSquare(top, {32.5f, 32}, Rgb(0xff0000));
  AddSquare(top, {0, 32}, Rgb(0xff0000), 8);
  list.commands.push_back(EndSolids());
  Render();

  EXPECT_EQ(At(8, 8), (Rgba8{0x46, 0xc8, 0x4b, 255}));
  EXPECT_NEAR(At(24, 8)[0] / 255.0, 0.87, 0.03);
  EXPECT_NEAR(At(40, 8)[0] / 255.0, 0.76, 0.03);
  EXPECT_EQ(At(56, 8), kBlue);
  EXPECT_NEAR(At(32, 40)[0], 128, 2) << "a smooth edge";
  EXPECT_EQ(At(8, 36), kRed);
  EXPECT_GT(At(8, 44)[2], 200) << "a blueprint above the fill";
}

TEST_F(GlRendererTest, ClipsBlendsAndHidesSpritesBehindMeshesOfTheSameSolidsOnly) {
  const Mesh top = Square(kUp);
  list.commands.push_back(BeginSolids{kWholeScreen});
  AddSquare(top, {0, 0}, Rgb(0xff0000));
  AddSprite({{-99, -99}, {99, 99}}, 0.9f, kGreen);
  list.commands.push_back(EndSolids());
  list.commands.push_back(BeginSolids{kWholeScreen});
  // As deep as the green sprite that the red square hid, yet this one must cover the square: new
  // solids start without the old depths.
  AddSprite(kWholeScreen, 0.9f, kBlue, {{0, 0}, {8, 8}});
  AddSprite({{32, 32}, {64, 64}}, 0.9f, {51, 0, 0, 51});
  list.commands.push_back(EndSolids());
  Render();

  EXPECT_EQ(At(7, 7), kBlue);
  EXPECT_EQ(At(8, 7), kRed);
  EXPECT_EQ(At(7, 9), kRed);
  EXPECT_EQ(At(0, 63), kGreen);
  EXPECT_EQ(At(63, 0), kGreen);
  EXPECT_NE(At(-1, 40), kGreen);
  // Colours carry their alpha multiplied in. An alpha of 51 is a fifth of 255, so green keeps 255
  // * 0.8 = 204 and the sprite's red of 51 is added whole.
  EXPECT_EQ(At(40, 40), (Rgba8{51, 204, 0, 255}));
}

TEST_F(GlRendererTest, SolidsInASmallBoxLandWhereTheyWouldInAWholeScreen) {
  const Mesh top = Square(kUp);
  AddSprite(kWholeScreen, 1, kBlue);
  // The first box fits the square exactly. The second is wider than it is high, so a square
  // stretched to its box would miss the pixels checked below.
  for (const Rect box : {Rect{{40, 8}, {56, 24}}, Rect{{8, 40}, {60, 60}}}) {
    list.commands.push_back(BeginSolids{box});
    AddSquare(top, box.min, Rgb(0xff0000));
    list.commands.push_back(EndSolids());
  }
  Render();

  for (const auto& [x, y] : {std::pair(40, 8), std::pair(8, 40)}) {
    EXPECT_EQ(At(x, y), kRed) << x << ", " << y;
    EXPECT_EQ(At(x + 15, y + 15), kRed);
    EXPECT_EQ(At(x - 1, y), kBlue);
    EXPECT_EQ(At(x, y - 1), kBlue);
    EXPECT_EQ(At(x + 16, y + 16), kBlue);
  }
}

TEST_F(GlRendererTest, AWipedOrResizedAtlasStartsOnClearPages) {
  AddSprite(kWholeScreen, 1, kGreen);
  Render();
  EXPECT_EQ(At(8, 8), kGreen);

  list.uploads = {{0, 16, 16, {2, 2, std::vector<Rgba8>(4, {255, 255, 255, 255})}}};
  list.atlasGeneration = 1;
  Render();
  EXPECT_NE(At(8, 8), kGreen) << "the picture went with the page";

  constexpr int kLarger = 2 * kAtlasPageSize, kCorner = kLarger - 8;
  // The generation stays at 1, so the new size alone has to renew the page. The old texture
  // positions were fractions of the smaller page and are replaced below.
  list.atlasPageSize = kLarger;
  list.uploads = {{0, kCorner, kCorner, {2, 2, std::vector<Rgba8>(4, {255, 255, 255, 255})}}};
  for (SpriteVertex& vertex : list.vertices) vertex.uv = Vec2((kCorner + 1.0f) / kLarger);
  Render();
  EXPECT_EQ(At(8, 8), kGreen) << "a corner that only the larger page has";
}

TEST_F(GlRendererTest, WithoutSamplesTheFilterShadesTheStairsOfASlantedEdgeAndOnlyThose) {
  const Mesh wedge = Square(kUp, {0, 1, 2});
  AddSprite(kWholeScreen, 1, kBlue);
  list.commands.push_back(BeginSolids{kWholeScreen});
  AddSquare(wedge, {24, 24}, Rgb(0xff0000));
  list.commands.push_back(EndSolids());
  const auto shadedAlongTheEdge = [&](const char* way) {
    const ForcedSmoothing forced(way);
    OffscreenView smoothed({96, 64});
    Render(smoothed);
    int shaded = 0;
    // A red between the limits is a mix of both colours, and each such pixel of the 16 on the
    // diagonal adds one.
    for (int x = 24; x < 40; ++x) shaded += At(x, x)[0] > 30 && At(x, x)[0] < 225;
    return shaded;
  };
  EXPECT_EQ(shadedAlongTheEdge("off"), 0);
  EXPECT_GT(shadedAlongTheEdge("filter"), 8);
  // This reads the last picture drawn, the filtered one, so the order of the two calls above
  // matters.
  EXPECT_EQ(At(28, 36), kRed) << "inside";
  EXPECT_EQ(At(36, 28), kBlue) << "outside";
}

}  // namespace
}  // namespace hexpour
