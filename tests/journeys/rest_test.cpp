// A screen that the player leaves alone comes to rest, so that the program need not draw it again.
#include "engine/draw/redraw.h"
#include "engine/run.h"
#include "engine/time/ambient.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

constexpr double kFrame = 1.0 / Driver::kFrameRate;

class RestTest : public BoardJourney {
 protected:
  // Resumes a level with room to spare, so that no warning pulses.
  void OpenLevel() {
    LevelData level = LevelOn("y5r5\n\n.\n\nb5g5\n\n.");
    level.Level = 60;
    Resume(level);
    Settle();
  }

  void CloseDialogs() {
    for (int tries = 0; tries < 5 && !game->State()["dialogs"].AsArray().empty(); ++tries) {
      game->Press(Key::Escape);
      game->Wait(1);
    }
  }

  // How many of the next frames are drawn otherwise than the one before.
  int ChangedFrames(int frames) {
    DrawDigest last = Digest(Run::Current().Draw());
    int changed = 0;
    for (int frame = 0; frame < frames; ++frame) {
      game->Wait(kFrame);
      changed += std::exchange(last, Digest(Run::Current().Draw())) != last;
    }
    return changed;
  }
};

TEST_F(RestTest, AScreenLeftAloneComesToRestAndTheNextMoveOfThePointerWakesIt) {
  const struct {
    const char* screen;
    std::function<void()> open;
  } cases[] = {
      {"home", [&] { StartAtHome(60), CloseDialogs(); }},
      {"a level", [&] { OpenLevel(), CloseDialogs(); }},
      {"a dialog over a level",
       [&] {
         OpenLevel(), CloseDialogs();
         TapWhenReady("UIControl.btnSetting");
         game->Wait(1);
         ASSERT_FALSE(game->State()["dialogs"].AsArray().empty());
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.screen);
    test.open();
    EXPECT_GT(ChangedFrames(30), 15) << "its decoration moves while the player is about";

    game->Wait(AmbientClock::kRestAfter + AmbientClock::kSlowing);
    EXPECT_EQ(ChangedFrames(180), 0) << "left alone";

    game->Move({5, 5});
    EXPECT_GT(ChangedFrames(30), 15) << "after a move of the pointer";
  }
}

TEST_F(RestTest, TheHintOnASlotThatAnAdvertisementUnlocksGoesOnAtRest) {
  Resume(LevelOn("AD\n\ny5r5\n\n."));
  CloseDialogs();
  game->Wait(AmbientClock::kRestAfter + AmbientClock::kSlowing);
  EXPECT_GT(ChangedFrames(11 * Driver::kFrameRate), 0);
}

}  // namespace
}  // namespace hexpour
