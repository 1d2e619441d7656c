#include "engine/core/random.h"
#include "engine/draw/atlas.h"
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
    float up = 0, down = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto at = [&](int corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
      (at(0).y > 0 ? up : down) += glm::cross(at(1) - at(0), at(2) - at(0)).y / 2;
    }
    const float area = sides * std::sin(Radians(360.0f / sides)) / 2;
    EXPECT_NEAR(up, area, 1e-4) << sides;
    EXPECT_NEAR(down, -area, 1e-4) << sides;
  }
}

TEST_F(DrawingTest, OnlyWhatLiesSquarelyUnderItsLikeIsDrawnAsCoveredAndOnlyFromAbove) {
  const Mesh rim = BevelledBox({1, 1, 1}, 0.2f);
  Mesh block = BevelledBox({1, 1, 1}, 0.1f);
  block.covered = &rim;
  block.stackStep = 1;
  Node& eye = Root().AddChild();
  eye.Add<Camera>();
  Root().AddChild().Add<MeshRenderer>(&block);
  Node& upper = Root().AddChild().Add<MeshRenderer>(&block);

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
    eye.SetPosition(eye.Forward() * -20.0f);
    const bool drawsRim = std::ranges::any_of(Run::Current().Draw().commands, [&](const auto& command) {
      return std::holds_alternative<MeshBatch>(command) && std::get<MeshBatch>(command).mesh == &rim;
    });
    EXPECT_EQ(drawsRim, test.covered) << &test - cases;
  }
}

TEST_F(DrawingTest, TheAtlasPacksSmallPicturesAroundALargeOneAndNoneOverAnother) {
  Atlas atlas;
  const auto add = [&](int width, int height) {
    atlas.Add({width, height, std::vector<Rgba8>(width * height)});
  };
  Random random(1);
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

}  // namespace
}  // namespace hexpour
