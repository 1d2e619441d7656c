/*
 * Leads a game to the screen that a benchmark measures, either by resuming a board drawn as text
 * or by starting at home. A round is EnterLevel, PlayLevel and ReturnHome, and nextLevel_ carries
 * the level number from one round to the next. OpenHomeAt comes before the first round, because it
 * sets that number and leaves the play button in reach.
 */
#include "tests/bench/sitting.h"

namespace hexpour {
namespace {

// No two neighbours have the same colour on top, so nothing pours.
constexpr std::string_view kFullBoard = R"(
            y5r5
      p5g5        c5g5
w5r5        y5b5        g5r5
      p5r5        k5r5
c5b5        r5g5        y5b5
      b5y5        w5y5
g5p5        k5c5        y5p5
      c5r5        b5g5
            .
)";

// Room to spare, so that no warning pulses.
constexpr std::string_view kRoomyBoard = R"(
            y5r5
      .           .
w5r5        .           g5r5
      .           .
.           .           .
      b5y5        .
.           .           .
      .           b5g5
            .
)";

// What leads on from wherever a level may end, in the order in which it is tried.
constexpr std::string_view kWaysOn[] = {"btnCloseTut", "btnClose", "btnNext", "btnX", "btnHome"};

}  // namespace

void Sitting::OpenBoard(std::string_view picture) {
  LevelData level = LevelOn(picture);
  level.Level = kLateLevel;
  Resume(level);
  Settle();
  Wait(5);
}

void Sitting::OpenFullBoard() { OpenBoard(kFullBoard); }
void Sitting::OpenRoomyBoard() { OpenBoard(kRoomyBoard); }

// No piece is placed here: the level resumes with five more red tiles on its first slot, and the
// wait ends when the win dialog can be left.
void Sitting::OpenWin() {
  LevelData level = LevelOn(kFullBoard, 10);
  level.HexaBlocks.front()->AddHexaData({HexaColor::Red, 5});
  level.Level = kLateLevel;
  Resume(level);
  WaitUntil([this] { return CanPress("Popup_Win.btnNext"); });
}

void Sitting::OpenHomeAt(int level) {
  StartAtHome(nextLevel_ = level);
  ReturnHome();
  Wait(2);
}

void Sitting::Open(std::string_view widget) {
  TapWhenReady(widget);
  Wait(2);
}

void Sitting::EnterLevel() {
  // With nextLevel_ at 60 this stores 59 and leaves 61 for the next round, overwriting whatever
  // the last round left there.
  GameConfig::Data().CurrentLevel = nextLevel_++ - 1;
  GameConfig::Data().Live = kMaxLives;
  game->Tap("UIMainMenu.btnPlay");
  AwaitScreen("level");
  RunIfSet(onTheWay);
}

void Sitting::ReturnHome() {
  game->Events();  // they would pile up
  // Each pass waits a second and then taps at most one button, so that a dialog has time to react
  // before the next choice. After about two minutes of game time it gives up.
  for (int seconds = 0;; ++seconds) {
    Wait(1);
    RunIfSet(onTheWay);
    if (CanPress("UIMainMenu.btnPlay")) return;
    if (seconds > 120) throw DriveError("no way leads on from " + game->State()["dialogs"].Dump());
    const std::vector<ShownWidget> widgets = game->Widgets();
    for (const std::string_view way : kWaysOn) {
      const auto found = std::ranges::find_if(widgets, [way](const ShownWidget& widget) {
        // Names carry their dialog in front, as in Popup_Win.btnNext, so only the end is compared.
        return widget.pressable && widget.name.ends_with(way);
      });
      if (found == widgets.end()) continue;
      game->Tap(found->name);
      break;
    }
  }
}

int Sitting::Draw() {
  // The view takes its size at the first draw, so options.size has to be set before that.
  if (!view_) view_.emplace(options.size);
  return view_->Draw(Run::Current().Draw());
}

Vec2 Sitting::PointOf(std::string_view widget) const {
  const std::optional<ShownWidget> shown = game->Find(widget);
  if (!shown) throw DriveError(fmt::format("{} is not shown", widget));
  return Vec2(shown->x, shown->y);
}

std::string Sitting::Leave() {
  game->Quit();
  game.reset();
  return options.dataDir;
}

}  // namespace hexpour
