/*
 * Plays boards through BoardJourney and measures what a player would see: camera size, rolling
 * tiles, flying pieces, locks and the numbers over the stacks. A test lays out a board with
 * Resume(LevelOn(...)), lets game->Wait() run the animations, then reads transforms, renderers or
 * texts back. Drawn() turns a text into a pixel rectangle by way of the game's camera, and Marks()
 * uses it to leave out texts with nothing to show.
 */
#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/game_manager.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

class PresentationTest : public BoardJourney {
 protected:
  static PoolingManager& Pools() { return *PoolingManager::Instance(); }
  static CameraFit& Fit() { return *CameraFit::Instance(); }
  static int MeshesShown(Node& node) { return static_cast<int>(node.GetInChildren<MeshRenderer>().size()); }

  // Where a text in the world is drawn, in pixels.
  static Rect Drawn(Text& text) {
    const Camera& camera = *GameManager::Instance()->camera;
    const Node& node = text;
    // The length of the matrix's first column is the text's world scale along x; it is used for
    // both axes, so the scale has to be uniform.
    const float scale = glm::length(Vec3(node.LocalToWorld()[0]));
    const Rect local = text.Bounds();
    const auto corner = [&](Vec2 at) {
      // The corners are laid out along the camera's axes, not the text's own, as for a text that
      // faces the camera.
      return camera.WorldToScreenPoint(node.Position() + camera.GetNode().Rotation() * Vec3(at * scale, 0));
    };
    const Vec2 a = corner(local.min), b = corner(local.max);
    // Pixels may run the other way from the text's own axes, so the corners are sorted; otherwise
    // the rectangle could come out inverted and its size negative.
    return {glm::min(a, b), glm::max(a, b)};
  }

  // Every count, price and number of layers that the board shows.
  static std::vector<Text*> Marks() {
    std::vector<Text*> marks;
    for (HexaBlock* slot : Level().hexaBlocks) {
      for (Text* text : slot->GetNode().GetInChildren<Text>()) {
        if (text->GetNode().ActiveInHierarchy() && Drawn(*text).Size().x > 0) marks.push_back(text);
      }
    }
    return marks;
  }
};

TEST_F(PresentationTest, TheCameraFollowsTheWindowAndZoomsOutAtTheEnd) {
  Resume(LevelOn(".\n\n."));
  // 9.5 belongs to 1080 by 1920. A narrower window needs a larger size to show the same width: 9.5
  // * (1080 / 1920) / (1080 / 2340) = 11.58. The wider 1536 by 2048 stays at 9.5.
  const std::pair<Vec2, float> windows[] = {
      {{1080, 2340}, 11.58f}, {{1536, 2048}, 9.5f}, {{1080, 1920}, 9.5f}};
  for (const auto& [window, size] : windows) {
    Screen().SetDisplay({.size = window});
    game->Wait(0.1);
    EXPECT_NEAR(Fit().cam->OrthographicSize(), size, 0.01f);
    // The background grows in step with the view, so it goes on filling it.
    EXPECT_NEAR(Fit().trfBackground->LocalScale().z, 3.84f * size / 9.5f, 0.01f);
  }

  Fit().GameOver();
  Fit().ZoomCameraEnd(1, nullptr);
  game->Wait(1.1);
  EXPECT_FLOAT_EQ(Fit().cam->OrthographicSize(), 12.5f);

  // A zoom that is still running does not carry over to the next board.
  Fit().ZoomCameraEnd(1, nullptr);
  Fit().SetInit();
  // Longer than the zoom would have taken, so a tween left running would have reached 12.5 by now.
  game->Wait(1.1);
  EXPECT_FLOAT_EQ(Fit().cam->OrthographicSize(), 9.5f);
}

TEST_F(PresentationTest, ALongBoardStaysInViewHoweverItIsTurned) {
  Resume(LevelOn(".\n\n.\n\n.\n\n.\n\n.\n\n."));
  for (int angle = 0; angle <= 90; angle += 15) {
    Level().trfPlane->SetEulerAngles({0, angle, 0});
    game->Wait(1.0 / 60);
    // Taking absolute values folds the end slot over to the right, so testing the right edge, at
    // viewport x = 1, is enough. The slot's radius is added because its rim must be in view too,
    // not just its centre.
    const Vec3 end = glm::abs(Slot(0).GetNode().Position()) + kRight * kSlotRadius;
    EXPECT_LE(Fit().cam->WorldToViewportPoint(end).x, 1) << angle;
  }
}

TEST_F(PresentationTest, TheBoardIsMeasuredAgainOnlyWhenItTurnsMovesOrTheScreenChangesShape) {
  Resume(LevelOn(".\n\n.\n\n."));
  Fit().StartGame();
  game->Wait(0.5);
  // Counts the measurements over half a second, which is many frames, so a result of 1 shows that
  // the change was noticed and that measuring then stopped.
  const auto measuresOver = [&](const std::function<void()>& change) {
    const int before = Fit().Measures();
    change();
    game->Wait(0.5);
    return Fit().Measures() - before;
  };
  EXPECT_EQ(measuresOver([] {}), 0) << "at rest";
  EXPECT_EQ(measuresOver([&] { Level().trfPlane->SetEulerAngles({0, 40, 0}); }), 1) << "turned";
  EXPECT_EQ(measuresOver([&] { Screen().SetDisplay({.size = {1080, 2340}}); }), 1) << "reshaped";
  // Taken after the window has changed shape, so the later comparison sees the effect of the moved
  // slot alone.
  const float narrow = Fit().cam->OrthographicSize();
  Node& slot = Slot(2).GetNode();
  EXPECT_EQ(measuresOver([&] { slot.SetPosition(slot.Position() + kRight * 8.0f); }), 1) << "a slot moved";
  EXPECT_GT(Fit().cam->OrthographicSize(), narrow) << "and the camera widened for it";
}

TEST_F(PresentationTest, APouredTileRollsTowardItsStackFromEverySideAndLandsSquare) {
  Resume(LevelOn("."));
  // 30, 90 and so on up to 330 are the six directions in which a hexagon has neighbours.
  for (int angle = 30; angle < 360; angle += 60) {
    SCOPED_TRACE(angle);
    const Vec3 from = Vec3(Direction(angle).x, 0, Direction(angle).y) * 2.1f;
    HexaCtrol& tile = Pools().SpawnHexaCtrol();
    const Node& node = tile;
    tile.CallStart(HexaColor::Red);
    tile.PlaceAt(Slot(0), from);
    tile.MoveMerge(0.9f, 0.9f, 0, 0.48f, 0, Vec3(0));
    game->Wait(0.2);
    // Part way through the roll the tile stands on edge with its upper face toward the stack. A
    // dot product over 0.95 allows about 18 degrees either way.
    EXPECT_GT(glm::dot(node.Rotation() * kUp, -glm::normalize(from)), 0.95f);
    game->Wait(0.3);
    EXPECT_LT(glm::distance(node.LocalPosition(), kUp * 0.9f), 1e-3f);
    // A corner of the hexagon lies where a corner was.
    const Vec3 corner = node.Rotation() * kRight;
    // Corners repeat every 60 degrees. std::remainder gives the signed distance to the nearest
    // multiple, so 59.95 counts as -0.05 and not as nearly a full step.
    EXPECT_NEAR(std::remainder(Degrees(std::atan2(corner.z, corner.x)), 60), 0, 0.1);
  }
}

TEST_F(PresentationTest, AFlyerMovesInEveryFrameHoweverUnevenAndLandsOnce) {
  Resume(LevelOn("."));
  constexpr Vec3 kGoal{1, 3, 8};
  int landings = 0;
  Run::Current().Frame(0.1);
  Pools().SpawnHexaCollect(Vec3(0), kGoal, HexaColor::Red, [&] { ++landings; });
  const HexaCollect& flyer = *Pools().HexaCollects.front();
  // Two frames of 4 ms to each one of 50 ms: the flyer has to move in the short ones as well as
  // the long.
  for (int frame = 0; flyer.currentTime < flyer.timeMove; ++frame) {
    const Vec3 before = flyer.GetNode().Position();
    Run::Current().Frame(frame % 3 == 2 ? 0.05 : 0.004);
    ASSERT_NE(flyer.GetNode().Position(), before);
  }
  // Time enough for a second landing to show, if the flyer called back more than once.
  game->Wait(1);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(flyer.GetNode().Position(), kGoal);
}

TEST_F(PresentationTest, WhatIsRecalledNeverCallsBackAndServesAgain) {
  Resume(LevelOn("."));
  int calls = 0;
  const auto send = [&] {
    const Action count = [&] { ++calls; };
    Pools().SpawnHammer(Vec3(0), count, count);
    Pools().SpawnUFO(Vec3(0), count, count);
    Pools().SpawnHexaCollect(Vec3(0), kUp, HexaColor::Red, count);
  };
  send();
  HexaCtrol& tile = Pools().SpawnHexaCtrol();
  // Starts a removal that the recall interrupts. The same tile is handed out again below, and
  // nothing left of that removal may switch it off.
  tile.OnRemove(1, 0.1f);
  game->Wait(0.2);
  Pools().RecallAll();
  EXPECT_FALSE(Pools().IsAnythingInFlight());
  ASSERT_EQ(&Pools().SpawnHexaCtrol(), &tile);
  game->Wait(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(tile.ActiveSelf());

  send();
  game->Wait(3);
  // The hammer and the UFO each take two callbacks and the flyer one: 2 + 2 + 1 = 5.
  EXPECT_EQ(calls, 5);
  // Two hammers were sent but one exists, so the recalled one was used again.
  EXPECT_EQ(Pools().hammers.size(), 1);
}

TEST_F(PresentationTest, IceThinsWithEachStepAndIsGoneOnceOpen) {
  Resume(LevelOn("I3r2\n\n."));
  Node& stack = *Slot(0).trfParentHexa;
  for (const int left : {2, 1, 0}) {
    // The text is read before the step, so it still shows one more than the number left
    // afterwards: 3, 2, 1.
    ASSERT_EQ(TextOf("HexaBlock.txtIce"), std::to_string(left + 1));
    const int before = MeshesShown(stack);
    Slot(0).OnUnlockIce();
    game->Wait(1);
    EXPECT_LT(MeshesShown(stack), before);
  }
  // What remains is the two red tiles that lay under the ice.
  EXPECT_EQ(MeshesShown(stack), 2);
  EXPECT_FALSE(Shows("HexaBlock.txtIce"));
  for (const Ref<HexaLock>& ice : Pools().HexaLockIces) EXPECT_FALSE(ice->ActiveSelf());
}

TEST_F(PresentationTest, WoodShowsThePlanksLeftAsIceShowsItsSteps) {
  Resume(LevelOn("W3\n\n."));
  for (const int left : {3, 2, 1}) {
    ASSERT_EQ(TextOf("HexaBlock.txtWood"), std::to_string(left));
    Slot(0).OnUnlockWood();
    game->Wait(1);
  }
  EXPECT_FALSE(Shows("HexaBlock.txtWood"));
}

TEST_F(PresentationTest, TheMarksOnTheBoardShowOverTheStacksInFrontAndClearOfOneAnother) {
  // Behind each tall stack, a short one and each kind of lock that carries a number.
  Resume(
      LevelOn("y2          #50         W1          I2r2        $90\n"
              "\n"
              "g8          b8          r9          p9          c7          k1\n"
              "\n"
              ".                                                           .\n"));
  Settle();
  // Five marks in the back row and six in the middle one; the empty slots in front add none.
  const std::vector<Text*> marks = Marks();
  ASSERT_EQ(marks.size(), 11u);
  for (Text* mark : marks) {
    SCOPED_TRACE(mark->GetText());
    // Without the depth test, a mark is drawn even where a taller stack stands in front of it.
    EXPECT_FALSE(mark->world.depthTest);
    for (Text* other : marks) {
      if (other != mark) {
        EXPECT_TRUE(Drawn(*mark).Intersection(Drawn(*other)).IsEmpty()) << other->GetText();
      }
    }
  }

  // A piece in the hand passes in front of the count under it, and of that one alone.
  const HexaBlock& single = Slot(11);
  game->Down(PixelOf(Level().hexaGetBlocks[0]->GetNode().Position() + HexaGetBlock::kStackBase));
  // A held piece aims ahead of the pointer by kAimAhead, so the pointer stops that far short of
  // the slot.
  game->Move(PixelOf(single.GetNode().Position() - LevelControl::kAimAhead));
  for (Text* mark : Marks())
    EXPECT_EQ(mark->world.depthTest, mark == single.txtCount.Get()) << mark->GetText();
  game->Up();
}

}  // namespace
}  // namespace hexpour
