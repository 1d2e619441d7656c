// The first level in the real window, played with the X server's own pointer.
#include <gmock/gmock.h>

#include "platform/desktop/system.h"
#include "tests/support/board_journey.h"
#include "tests/support/virtual_display.h"

namespace hexpour {
namespace {

constexpr std::string_view kTitle = "Hexpour";
constexpr std::string_view kJournal = "journals/analytics.jsonl";
// By how much blue outweighs red in an empty place of the tray.
constexpr float kPadBlueness = 0.43f;

class SlowWindow : public BoardJourney {
 protected:
  // A rehearsal in the driver shows where things are in a window of this size.
  void SetUp() override {
    options.size = {270, 480};
    Launch();
    AwaitTray();
    Settle();
    for (const HexaGetBlock* piece : Level().hexaGetBlocks) {
      pieces.push_back(PixelOf(piece->GetNode().Position() + HexaGetBlock::kStackBase));
    }
    // A press that comes too late for its piece turns the board.
    for (const float turn : {0, 60, 120}) {
      for (const HexaBlock* slot : Level().hexaBlocks) {
        const Vec3 at = Euler({0, turn, 0}) * slot->GetNode().Position();
        drops.push_back(PixelOf(at - LevelControl::kAimAhead));
      }
    }
    PlayLevel();
    WaitUntil([this] { return CanPress("Popup_Win.btnNext"); });
    game->Wait(1);
    const ShownWidget button = game->Find("Popup_Win.btnNext").value();
    next = Vec2(button.x, button.y);
    game.reset();
  }

  bool Logged(std::string_view event) const {
    return data.Exists(kJournal) && data.Read(kJournal).find(event) != std::string::npos;
  }

  const VirtualDisplay display;
  TempFolder folder;
  DiskStore data{folder.Path()};
  std::vector<Vec2> pieces, drops;
  Vec2 next{0};
};

TEST_F(SlowWindow, TheFirstLevelIsWonWithTheMouseAndSaved) {
  Process program({"env", "DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                   ProgramFolder() / "hexpour", "--size", "270x480", "--data-dir", data.Root()});
  ASSERT_TRUE(Eventually([&] { return Logged("tutorial_begin"); })) << program.Errors();

  // The deal is not known here, but two colours cannot fill a board, and a piece that is dropped on a stack
  // goes back: any way of playing wins.
  const auto isThere = [&](Vec2 piece) {
    const Color seen = display.ColorAt(kTitle, piece);
    return std::abs(seen.b - seen.r - kPadBlueness) > 0.1f;
  };
  size_t drags = 0;
  const auto dragUntilWon = [&] {
    if (const auto piece = std::ranges::find_if(pieces, isThere); piece != pieces.end()) {
      display.Drag(kTitle, *piece, drops[drags++ % drops.size()]);
    }
    return Logged("level_end");
  };
  ASSERT_TRUE(Eventually(dragUntilWon, std::chrono::minutes(3))) << drags << " drags";
  EXPECT_TRUE(Logged("tutorial_complete"));

  ASSERT_TRUE(Eventually([&] {
    display.Drag(kTitle, next, next);
    return Logged("start_level_002");
  }));
  display.Close(kTitle);
  ASSERT_EQ(program.Wait(), 0) << program.Errors();
  const auto record = FromJson<DataConfig>(Json::Parse(data.Read(kPlayerFile)));
  EXPECT_EQ(record.LevelNumber(), 2);
  EXPECT_GT(record.Coin, 0);
}

}  // namespace
}  // namespace hexpour
