// The real game in a window, ended abruptly right after a win or a purchase: whatever ends it, the next start
// shows what the screen showed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "game/board/saved_boards.h"
#include "game/foundation/module.h"
#include "platform/desktop/system.h"
#include "tests/support/board_journey.h"
#include "tests/support/virtual_display.h"

namespace hexpour {
namespace {

constexpr std::string_view kTitle = "Hexpour";
constexpr std::string_view kJournal = "journals/analytics.jsonl";
constexpr Vec2 kSize{270, 480};

enum class Ending { HangUp, ClosedPipe, LostDisplay };

// The game in a window of the test's own display, its output going to a pipe that the test may close.
class Played {
 public:
  Played(const VirtualDisplay& display, const std::string& dataDir)
      : fifo_(MakeFifo(folder_ / "output")),
        reader_(open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
        program_({"sh", "-c", R"(exec "$@" >"$0" 2>&1)", fifo_, "env", "DISPLAY=" + display.Name(),
                  "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", ProgramFolder() / "hexpour", "--verbose",
                  "--size", fmt::format("{}x{}", kSize.x, kSize.y), "--data-dir", dataDir}) {}
  ~Played() { ClosePipe(); }

  Process& Program() { return program_; }
  // Keeps the pipe from filling, and gives what the game wrote.
  const std::string& Output() {
    char buffer[4096];
    for (ssize_t got; reader_ >= 0 && (got = read(reader_, buffer, sizeof buffer)) > 0;)
      output_.append(buffer, got);
    return output_;
  }
  void ClosePipe() {
    Output();
    if (reader_ >= 0) close(std::exchange(reader_, -1));
  }
  bool IsRunning() const {
    siginfo_t end{};
    return waitid(P_PID, program_.Id(), &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
  }

 private:
  static std::string MakeFifo(const std::filesystem::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo");
    return path;
  }

  TempFolder folder_;
  std::string fifo_;
  int reader_;
  std::string output_;
  Process program_;
};

class SlowAbruptEnd : public BoardJourney, public testing::WithParamInterface<Ending> {
 protected:
  bool Logged(std::string_view event) const {
    return saved.Exists(kJournal) && saved.Read(kJournal).find(event) != std::string::npos;
  }
  DataConfig SavedPlayer() const { return FromJson<DataConfig>(Json::Parse(saved.Read(kPlayerFile))); }

  // The rehearsal in the driver has shown where things are; the game starts again from the same files.
  void StartOver(const std::function<void()>& writeFiles) {
    game.reset();
    std::filesystem::remove_all(saved.Root());
    writeFiles();
    played.emplace(display, saved.Root());
  }

  // Whatever the game writes from now on goes to a pipe that nobody reads, if that is the ending.
  void BeforeTheMoment() {
    if (GetParam() == Ending::ClosedPipe) played->ClosePipe();
  }

  bool Awaited(const std::function<bool()>& done) {
    return Eventually([&] {
      played->Output();
      return done();
    });
  }

  void Click(Vec2 point) const { display.Drag(kTitle, point, point); }

  // Once `shown` is on the screen, and saved as it would be at any moment outside a level.
  void EndOnce(const std::function<bool()>& shown) {
    ASSERT_TRUE(Awaited(shown)) << saved.Read(kPlayerFile) << "\n" << played->Output();
    Process& program = played->Program();
    switch (GetParam()) {
      case Ending::HangUp:
        program.Signal(SIGHUP);
        EXPECT_EQ(program.Wait(), 0) << played->Output();
        EXPECT_TRUE(Logged("app_spent_time")) << "the hangup did not quit in order";
        break;
      case Ending::ClosedPipe:
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_TRUE(played->IsRunning()) << "a write to the closed pipe ended the game";
        program.Signal(SIGKILL);
        EXPECT_EQ(program.Wait(), -SIGKILL);
        break;
      case Ending::LostDisplay: {
        display.Lose();
        // A software renderer may sit in its swap for half a minute before the dead connection is noticed.
        EXPECT_EQ(program.Wait(std::chrono::minutes(3)), EXIT_FAILURE) << played->Output();
        // The journals may not be written by then, but the log is.
        const std::string& output = played->Output();
        const size_t lost = output.find("The display has gone away");
        EXPECT_NE(lost, std::string::npos) << output;
        EXPECT_NE(output.find("Save data to", lost), std::string::npos) << "the lost display did not save";
        break;
      }
    }
    played.reset();
    Launch();
    AwaitScreen("home");
  }

  VirtualDisplay display;
  std::optional<Played> played;
};

TEST_P(SlowAbruptEnd, AWinWithTheMouseIsKept) {
  const LevelData level = LevelOn(Column({"k9", "."}), 10);
  const auto writeFiles = [&] {
    player.CurrentLevel = level.Level - 1;
    player.IsShowRemove = player.IsShowSwap = player.IsShowRoll = true;
    saved.Write(kPlayerFile, ToJson(player).Dump());
    saved.Write(kSessionFile, ToJson(level).Dump());
  };
  writeFiles();
  options.size = kSize;
  Launch();
  AwaitTray();
  Settle();
  const Vec2 piece = PixelOf(Level().hexaGetBlocks.at(0)->GetNode().Position() + HexaGetBlock::kStackBase);
  // A press that misses its piece turns the board, so the drop is tried wherever the free slot may be.
  std::vector<Vec2> drops;
  for (const float turn : {0, 60, 120, 180, 240, 300}) {
    drops.push_back(PixelOf(Euler({0, turn, 0}) * Slot(1).GetNode().Position() - LevelControl::kAimAhead));
  }
  game->Place(0, 1);
  WaitUntil([this] { return CanPress("Popup_Win.btnNext"); });
  game->Wait(1);
  const int coins = Module::DrCoin();
  ASSERT_EQ(GameConfig::Data().CurrentLevel, level.Level);

  StartOver(writeFiles);
  ASSERT_TRUE(Awaited([&] { return Logged("level_start"); })) << played->Output();
  BeforeTheMoment();
  size_t drags = 0;
  ASSERT_TRUE(Eventually([&] {
    display.Drag(kTitle, piece, drops[drags++ % drops.size()]);
    return Eventually([&] { return Logged("level_end"); }, std::chrono::seconds(2));
  })) << drags
      << " drags";
  EndOnce([&] {
    const DataConfig shown = SavedPlayer();
    return shown.CurrentLevel == level.Level && shown.Coin == coins;
  });
  EXPECT_EQ(GameConfig::Data().CurrentLevel, level.Level);
  EXPECT_EQ(Module::DrCoin(), coins);
  EXPECT_FALSE(LoadLevelSession());
}

TEST_P(SlowAbruptEnd, APurchaseWithTheMouseIsKept) {
  constexpr int kPack = 150;
  player.Coin = 7;
  const auto writeFiles = [&] {
    player.CurrentLevel = 3;
    saved.Write(kPlayerFile, ToJson(player).Dump());
  };
  writeFiles();
  options.size = kSize;
  Launch();
  AwaitScreen("home");
  const auto at = [this](std::string_view name) {
    const ShownWidget widget = game->Find(name).value();
    return Vec2(widget.x, widget.y);
  };
  const Vec2 shop = at("MenuHome.btnShop");
  TapWhenReady("MenuHome.btnShop");
  WaitUntil([this] { return CanPress("Popup_Shop.btn150Coin"); });
  game->Wait(1);
  const Vec2 pack = at("Popup_Shop.btn150Coin");

  StartOver(writeFiles);
  // A button tells analytics when it is pressed: from then on the home screen is up.
  ASSERT_TRUE(Awaited([&] {
    Click(shop);
    return Eventually([&] { return Logged("click_icon_shortcut_ua"); }, std::chrono::seconds(1));
  })) << played->Output();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  BeforeTheMoment();
  Click(pack);
  EndOnce([&] { return SavedPlayer().Coin == 7 + kPack; });
  EXPECT_EQ(Module::DrCoin(), 7 + kPack);
}

// Nothing is written in the middle of a chain: a coin won in play waits for the level's end.
TEST_F(BoardJourney, WhatIsWonInPlayIsSavedAtTheLevelsEnd) {
  const auto savedPlayer = [this] { return FromJson<DataConfig>(Json::Parse(saved.Read(kPlayerFile))); };
  const LevelData level = LevelOn(Column({"k9", ".", ".", "k9"}), 20);
  Resume(level);
  Settle();
  game->Place(0, 1);
  WaitUntil([] { return Level().CountRequirmentProcess() > 0; }, 10);
  Settle();
  EXPECT_EQ(Module::DrCoin(), 1);
  EXPECT_EQ(savedPlayer().Coin, 0);

  game->Place(1, 2);
  WaitUntil([&] { return savedPlayer().CurrentLevel == level.Level; });
  EXPECT_GE(savedPlayer().Coin, 2);
  EXPECT_EQ(saved.Read(kSessionFile), "null");
}

std::string NameOf(const testing::TestParamInfo<Ending>& ending) {
  constexpr const char* kNames[] = {"HangUp", "ClosedPipe", "LostDisplay"};
  return kNames[static_cast<int>(ending.param)];
}

INSTANTIATE_TEST_SUITE_P(, SlowAbruptEnd,
                         testing::Values(Ending::HangUp, Ending::ClosedPipe, Ending::LostDisplay), NameOf);

}  // namespace
}  // namespace hexpour
