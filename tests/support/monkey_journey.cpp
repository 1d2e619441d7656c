/*
 * Plays the whole game by weighted random actions drawn from one seed, and can steer it back to a
 * known place afterwards. BeginAt wipes the saved files, draws a starting state and launches; Romp
 * then picks habits from a mood and checks the player's record after each. FindWayHome and
 * FindWayIntoLevel share the loop in FindWay, which clears dialogs away before it asks whether the
 * goal is reached. The draws all come from `random`, so one more or one fewer changes everything
 * that a seed does after it.
 */
#include "tests/support/monkey_journey.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ranges>

#include "engine/ui/pointer.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"
#include "tools/levels/players.h"

namespace hexpour {
namespace {

constexpr double kFrame = 1.0 / Driver::kFrameRate;
constexpr int kActionsPerMood = 60;
// A sensible player looks at the screen this often, and gives up after so many looks.
constexpr double kGlanceSeconds = 0.5;
// At half a second each, that is 100 seconds of waiting, beyond what the steps themselves take.
constexpr int kMostGlances = 200;

Vec2 MiddleOf(const Node& node) { return ScreenRect(node).Centre(); }

bool HasTrayPiece(const LevelControl& level) {
  return std::ranges::any_of(level.hexaGetBlocks, &HexaGetBlock::HasRuns);
}

}  // namespace

testing::internal::ParamGenerator<int> Seeds(int count) {
  int first = 1, last = count;
  // A single number makes sscanf return 1 and runs that seed alone. "100-599" returns 2 and sets
  // both ends, and text that does not start with a number leaves 1 to `count`.
  if (const char* range = std::getenv("HEXPOUR_SEEDS"); range && sscanf(range, "%d-%d", &first, &last) == 1) {
    last = first;
  }
  return testing::Range(first, last + 1);
}

// A weight is the number of entries that a habit gets in a mood. With no habit dropped there are
// 779 entries, so "tap a control" comes up about once in four actions and "start again" once in
// 779.
const MonkeyJourney::Habit MonkeyJourney::kHabits[] = {
    {"tap a control", 200, &MonkeyJourney::TapControl},
    {"tap", 100, &MonkeyJourney::TapAnywhere},
    {"drag", 60, &MonkeyJourney::DragAnywhere},
    {"hold", 20, &MonkeyJourney::PressAndHold},
    {"place", 100, &MonkeyJourney::PlaceAnywhere},
    {"place well", 100, &MonkeyJourney::PlaceWell},
    {"key", 40, &MonkeyJourney::PressKey},
    {"type", 10, &MonkeyJourney::TypeText},
    {"hesitate", 120, &MonkeyJourney::Hesitate},
    {"linger", 6, &MonkeyJourney::Linger},
    {"look", 6, &MonkeyJourney::Look},
    {"focus", 8, &MonkeyJourney::SwitchFocus},
    {"network", 4, &MonkeyJourney::SwitchNetwork},
    {"away", 4, &MonkeyJourney::StayAway},
    {"start again", 1, &MonkeyJourney::StartAgain},
};

void MonkeyJourney::BeginAt(int level) {
  // This comes first because it ends the running game and empties the data folder, which would
  // take a player file written earlier with it.
  Restore({});
  // StartAgain changes the seed, the clock and the settings. Each is set back here, so a second
  // BeginAt in the same test begins with the same draws.
  random = Random(options.seed = GetParam());
  options.now = DriverOptions().now;
  options.size = AnyOf<Vec2>({{540, 960}, {540, 1170}, {720, 960}});
  settings = Json::Object();
  if (level > 1) {
    // Level 5 to play next is stored as 4. For level 1 no player file is written, and the game
    // starts without one.
    player.CurrentLevel = level - 1;
    player.Coin = AnyOf({0, 99, 700, 20'000});
    player.Live = AnyOf({0, 1, kMaxLives});
    player.TimeRank = player.TimeLiveCount =
        WriteStamp(std::chrono::floor<std::chrono::seconds>(options.now));
    player.CurrentPigy = AnyOf({0, kPiggyCapacity});
    // Range leaves out its end, so the 1 lets MaxSpin itself be drawn.
    player.CurrentSpin = random.Range(0, player.MaxSpin + 1);
    saved.Write(kPlayerFile, ToJson(player).Dump());
  }
  Launch();
}

// A mood drops some habits for a while. With all of them at once, no level would ever be played to its end.
std::vector<const MonkeyJourney::Habit*> MonkeyJourney::DrawMood() {
  std::vector<const Habit*> mood;
  for (const Habit& habit : kHabits) {
    // Hesitate stays in every mood, so the list is never empty when Romp draws from it. The other
    // habits are each left out one time in three.
    if (habit.act == &MonkeyJourney::Hesitate || !OneIn(3)) mood.insert(mood.end(), habit.weight, &habit);
  }
  return mood;
}

void MonkeyJourney::Romp(int actions) {
  std::vector<const Habit*> mood;
  for (int action = 0; action < actions && !HasFailure(); ++action) {
    // A new mood comes at actions 0, 60, 120 and so on; the one at 0 fills the list before the
    // first draw.
    if (action % kActionsPerMood == 0) mood = DrawMood();
    const Habit& habit = *AnyOf(mood);
    // A failure further down, also one inside CheckBelongings, is reported with this action's
    // number and habit.
    SCOPED_TRACE(fmt::format("action {}: {}", action, habit.name));
    ASSERT_NO_THROW((this->*habit.act)());
    CheckBelongings();
    game->Events();
  }
}

void MonkeyJourney::CheckBelongings() {
  // StartAgain does not always wait for loading, so there may be no record yet to check.
  if (!GameConfig::HasData()) return;
  const DataConfig& data = GameConfig::Data();
  // The smallest of the six stands for all of them, and the dumped record shows which one fell
  // below 0.
  ASSERT_GE(std::min({data.Coin, data.Live, data.Remove, data.Swap, data.Roll, data.CurrentPigy}), 0)
      << ToJson(data).Dump();
  ASSERT_LE(data.Live, kMaxLives);
  ASSERT_LE(data.CurrentPigy, kPiggyCapacity);
}

// Somewhere on the board, in the tray, or anywhere in and around the window.
Vec2 MonkeyJourney::AnyPoint() {
  // With a board up, the odds are one in six for the tray, one in three for a slot and one in two
  // for the window.
  if (!Level().hexaBlocks.empty() && OneIn(2)) {
    if (OneIn(3))
      return PixelOf(AnyOf(Level().hexaGetBlocks)->GetNode().Position() + HexaGetBlock::kStackBase);
    return PixelOf(random.Range(0, std::ssize(Level().hexaBlocks)));
  }
  // On a window 540 wide, x runs from -27 to 567, so some points fall just outside.
  return options.size * Vec2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)};
}

// Not through Driver::Widgets, which takes as long as many frames do.
void MonkeyJourney::TapControl() {
  std::vector<Component*> controls = Root().GetInChildren<Component>();
  std::erase_if(controls, [](Component* component) { return !dynamic_cast<PressHandler*>(component); });
  // Those of the dialog in front come last, and the others are out of reach.
  for (int first = 0, tries = 0; first < std::ssize(controls) && tries < 4; ++tries) {
    const int pick = random.Range(first, std::ssize(controls));
    const Vec2 middle = MiddleOf(*controls[pick]);
    // A control that is covered by another does not receive a press at its middle, so it counts as
    // a miss.
    if (PressTargetAt(middle) == &controls[pick]->GetNode()) {
      game->Down(Screen().ToWindow(middle));
      return game->Up();
    }
    // After two misses the search moves past the second pick: with ten controls and a pick of 6,
    // the last two tries draw from 7 to 9. If the pick was the last control, `first` reaches the
    // size and the loop ends before Range is given nothing to choose from.
    if (tries % 2 == 1) first = pick + 1;
  }
  game->Wait(0.1);
}

void MonkeyJourney::TapAnywhere() {
  game->Down(AnyPoint());
  game->Up();
}

void MonkeyJourney::DragAnywhere() {
  // PressAndHold makes zero to two moves, so without any this is a plain tap.
  PressAndHold();
  game->Up();
}

// Whatever comes next finds the pointer down.
void MonkeyJourney::PressAndHold() {
  game->Down(AnyPoint());
  for (int moves = random.Range(0, 3); moves > 0; --moves) game->Move(AnyPoint());
}

void MonkeyJourney::PlaceAnywhere() {
  const int piece = random.Range(0, kTraySize);
  // With no board, or with nothing in the drawn tray place, the turn goes to a tap instead.
  if (Level().hexaBlocks.empty() || !Level().hexaGetBlocks[piece]->HasRuns()) return TapControl();
  game->Place(piece, random.Range(0, std::ssize(Level().hexaBlocks)));
}

// The move is chosen by ReferencePlayer on a Match built from the board's slots and the tray as
// shown. Where none can be chosen, the turn is still used: a tap may lead on from a full board or
// an empty tray, and a pause gives a board that is under way time to settle.
void MonkeyJourney::PlaceWell() {
  if (!Flow().isGamePlay || !HasTrayPiece(Level()) || IsFull(Level().GetBoard())) return TapControl();
  if (Level().IsUnderWay()) return Hesitate();
  const Match match(Level().GetBoard().Slots(), {.HexaStackRequirment = INT_MAX}, 0);
  if (match.IsOver()) return Hesitate();
  const Move move = ReferencePlayer(match).Choose(match, TrayShown());
  game->Place(move.piece, move.slot);
}

void MonkeyJourney::PressKey() {
  // Half of the presses are Escape. The rest are spread over the whole enum, which works only
  // while its values count up from 0 without gaps.
  game->Press(OneIn(2) ? Key::Escape : static_cast<Key>(random.Range(0, EnumCount<Key>())));
}

void MonkeyJourney::TypeText() {
  // These are texts that parsers and fonts find hard: a number too big for 64 bits, markup, quotes
  // and a line break, characters of several bytes, and at the end bytes that are not valid UTF-8.
  game->Type(
      AnyOf({"a", " ", "-7", "99999999999999999999", "<color=red>", "{}\"\\\n", "Zoë 六角 🐒", "\xff\xc3"}));
}

void MonkeyJourney::Hesitate() { game->Wait(random.Range(1, 30) * kFrame); }
void MonkeyJourney::Linger() { game->Wait(random.Range(1.f, 6.f)); }

// Each launch that draws has all its pictures to load, so only some seeds do.
void MonkeyJourney::Look() {
  // Seeds 7, 14, 21 and so on draw; for the others this action does nothing.
  if (GetParam() % 7 == 0) Run::Current().Draw();
}

void MonkeyJourney::SwitchFocus() { game->SetFocus(!OneIn(3)); }
void MonkeyJourney::SwitchNetwork() { game->SetNetwork(!OneIn(3)); }
void MonkeyJourney::StayAway() { game->Away(AnyOf({1, 130, kLifePeriod, kDay, kWeek})); }

// After a quit or a kill, at another time (an earlier one too), and with other troubles.
void MonkeyJourney::StartAgain() {
  // One time in three the game is not quit, and Launch below replaces the driver while it still
  // runs, which is the kill.
  if (!OneIn(3)) game->Quit();
  const int later = AnyOf({0, 0, kLifePeriod, kDay, kWinStreakPeriod, kWeek, kSeason, -kDay});
  // Up to 29 seconds are taken off, so a drawn kDay can fall just short of a full day, and 0 can
  // start slightly in the past.
  options.now = Device().UtcNow() + std::chrono::seconds(later - random.Range(0, 30));
  options.seed = random.Next();

  Json ads;
  for (const char* trouble : {"fail_load", "fail_show"}) {
    Json::Array formats;
    for (const char* format : {"banner", "mrec", "interstitial", "rewarded", "app_open"}) {
      if (OneIn(5)) formats.emplace_back(format);
    }
    ads.Set(trouble, formats);
  }
  // This replaces the settings whole, so a remote address from an earlier start is gone unless it
  // is drawn again below.
  settings = Json().Set("ads", ads);
  if (OneIn(2)) {
    // Advertisements come so soon that they fall into everything else.
    web.Write("remote.json", R"({"interstitial_time_gap": 5, "time_ad_break": 8, "show_app_open_ads": true,
                                "start_level_show_interstitial": 1, "start_level_show_ad_break": 1,
                                "check_internet_time_gap": 3, "game_play_level_pass_to_rate": 2})");
    settings.Set("remote_config_url", RemoteAddress());
  }
  Launch().SetNetwork(!OneIn(5));
  // One time in four nothing is waited for, so the next actions can fall into loading.
  if (!OneIn(4)) game->Wait(DataConfig().TimeLoading);
}

// The order of `fields` is the priority: given ".btnClose" before ".btnX", a btnX is tapped only
// if no pressable widget's name ends in ".btnClose". Matching by the end lets a bare field fit any
// dialog, while "Popup_Quit.btnReplay" names its dialog too. False means that nothing was tapped.
bool MonkeyJourney::TapFirstOf(std::initializer_list<std::string_view> fields) {
  const std::vector<ShownWidget> widgets = game->Widgets();
  for (std::string_view field : fields) {
    for (const ShownWidget& widget : widgets) {
      if (!widget.pressable || !widget.name.ends_with(field)) continue;
      game->Down({widget.x, widget.y});
      game->Up();
      return true;
    }
  }
  return false;
}

// Sends away whatever is in front, and leaves it to `goOn` to choose where nothing is.
void MonkeyJourney::FindWay(const std::function<bool()>& arrived, const Action& goOn) {
  // A romp may have left the game without focus or network, or with the pointer held down by
  // PressAndHold.
  game->SetFocus(true);
  game->SetNetwork(true);
  game->Up();
  for (int glance = 0; glance < kMostGlances; ++glance) {
    game->Wait(kGlanceSeconds);
    const std::string_view screen = game->ScreenInFront();
    // These glances count as well, so a game that never finishes loading ends in the DriveError
    // below.
    if (screen == "splash" || screen == "loading") continue;
    if (TapFirstOf({".continueButton", "Popup_Quit.btnReplay", ".btnCloseTut", ".btnClose", ".btnX",
                    ".btnNext", ".btnReload", "Popup_Rule.btnPlay", "Popup_GameOverClassic.btnReplay",
                    ".btnCollect"})) {
      continue;
    }
    // A dialog without any of the buttons above is still open here. The goal is not tested until
    // it has gone, even if the right screen lies behind it.
    if (DialogManager::Instance()->IsOpenDialog()) {
      TapFirstOf({"MenuHome.btnHome"});
    } else if (arrived()) {
      return;
    } else {
      goOn();
    }
  }
  std::string pressable;
  for (const ShownWidget& widget : game->Widgets()) pressable += widget.pressable ? " " + widget.name : "";
  throw DriveError(fmt::format("stuck; within reach:{}; state: {}", pressable, game->State().Dump()));
}

// If no settings button is within reach, or the popup is not ready after the wait, nothing more
// happens here and FindWay tries again at its next glance.
void MonkeyJourney::LeaveBoard() {
  if (!TapFirstOf({".btnSetting", ".btnSettingClassic"})) return;
  game->Wait(1);
  TapFirstOf({"Popup_Setting.btnQuit"});
}

void MonkeyJourney::FindWayHome() {
  FindWay([this] { return CanPress("UIMainMenu.btnPlay"); },
          [this] {
            // At home with the button not yet pressable, waiting for the next glance is enough.
            if (game->ScreenInFront() != "home") LeaveBoard();
          });
}

void MonkeyJourney::FindWayIntoLevel() {
  // This test of arrival acts: PlacesAPiece makes a move, so FindWayIntoLevel returns with a piece
  // already laid on the board.
  FindWay([this] { return game->ScreenInFront() == "level" && PlacesAPiece(); },
          [this] {
            if (game->ScreenInFront() == "endless") return LeaveBoard();
            if (game->ScreenInFront() != "home") return;
            // Half an hour's wait for a life, without its frames.
            for (int second = 0; second < kLifePeriod && Module::DrLive() == 0; ++second) Flow().CountTime();
            TapFirstOf({"UIMainMenu.btnPlay"});
          });
}

bool MonkeyJourney::PlacesAPiece() {
  if (!HasTrayPiece(Level()) || IsFull(Level().GetBoard())) return false;
  // A draw of an empty tray place only costs a glance, because FindWay asks again with new draws.
  const int piece = random.Range(0, kTraySize);
  const auto slots = std::views::iota(0, Level().GetBoard().Size());
  std::vector<int> free;
  std::ranges::copy_if(slots, std::back_inserter(free), [](int slot) { return Slot(slot).CanAddBlock(); });
  if (free.empty() || !Level().hexaGetBlocks[piece]->HasRuns()) return false;
  // A booster that came free cannot be put away.
  if (Level().IsUsingBooster) {
    Drag(random.Range(0, slots.size()), random.Range(0, slots.size()));
    return false;
  }
  const int slot = AnyOf(free);
  game->Place(piece, slot);
  // A placement that leaves no tiles on the slot does not count as arrival.
  return TilesOn(slot) > 0;
}

void MonkeyJourney::RewriteBuildings() {
  GameManager::Instance()->LoadingDataBuilding();
  GameManager::Instance()->SaveBuilding();
}

MonkeyJourney::Contents MonkeyJourney::Saves() const {
  Contents files;
  const auto take = [&](std::string_view path) {
    // A file that does not exist gets no entry, so Restore leaves it absent instead of writing an
    // empty one.
    if (saved.Exists(path)) files.emplace(path, saved.Read(path));
  };
  std::ranges::for_each(kSavedFiles, take);
  take(kPreferencesFile);
  return files;
}

void MonkeyJourney::Restore(const Contents& files) {
  // The game goes first, so that it cannot write into the folder once that has been emptied. It is
  // not asked to quit, and what it had not saved is lost.
  game.reset();
  std::filesystem::remove_all(saved.Root());
  for (const auto& [path, bytes] : files) saved.Write(path, bytes);
}

}  // namespace hexpour
