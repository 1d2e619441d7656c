// A first sitting: from an empty data folder through level 25 by pointer alone, trying all that opens on the
// way. With HEXPOUR_PICTURES set to a folder, it leaves there a picture of everything that it meets;
// HEXPOUR_SIZE, such as 720x960, gives it another screen.
#include <cstdlib>
#include <set>

#include "app/options.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/screens/level/boosters.h"
#include "tests/support/level_journey.h"

namespace hexpour {
namespace {

using testing::Contains;
using testing::Pair;

constexpr int kLastLevel = 25;
constexpr float kSmallestText = 34;
// How long the player looks at the screen before doing anything.
constexpr double kGlance = 0.6;

// Each is pressed the first time that it can be.
constexpr std::string_view kTriedOnce[] = {
    "Popup_Win.btnAds",         "TaskDaily[0].btnCollect",
    "Popup_Spin.btnSpin",       "Popup_BattlePass.btnBattlePass",
    "UIButtonWorldChest[0]",    "UIControl.btnSetting",
    "UIMainMenu.btnPiggy",      "UIMainMenu.btnLive",
    "UIMainMenu.btnSetting",    "UIMainMenu.btnRemoveAds",
    "UIMainMenu.btnDaily",      "UIMainMenu.btnArchirment",
    "UIMainMenu.btnSpin",       "UIMainMenu.btnWinStreak",
    "UIMainMenu.btnBattlePass", "MenuHome.btnShop",
    "MenuHome.btnRanked",       "UIMainMenu.btnClassicMode",
};
// These pay only after some more wins.
constexpr std::string_view kTriedEachLevel[] = {"Popup_Spin.btnSpin", "UIButtonWorldChest[0]"};
// The ways onward, by how their names end. The first that can be pressed is taken.
constexpr std::string_view kWaysOn[] = {
    ".btnCloseTut",           ".btnNext", ".btnRevive", "GameOver.btnX",
    "Popup_Replay.btnReplay", ".btnPlay", ".btnClose",  "MenuHome.btnHome",
};

class SlowNewPlayer : public LevelJourney {
 protected:
  void Act() {
    game->Wait(kGlance);
    const std::string front = InFront();
    if (std::exchange(lastInFront_, front) != front) return;  // it is still coming in
    Look(front);
    if (front == "splash" || front == "loading" || front == "Popup_ClaimReward") return;
    if (front == "ad") return WatchAd();
    if (front == "Popup_UseBooster") return AimBooster();
    if (front == "level" || front == "endless") return PlayBoard();
    if (front == "Popup_Setting" && Flow().IsClassicMode) return Press("Popup_Setting.btnQuit");
    if (!TryAnythingNew()) GoOn();
  }

  // The level number at which each screen and dialog was first met.
  std::map<std::string, int> met;
  std::set<std::string> tried, tooSmall;

 private:
  std::string InFront() {
    const std::string screen(game->ScreenInFront());
    if (screen == "ad" || screen == "loading" || screen == "splash") return screen;
    if (Popup_ClaimReward::Instance()->ActiveSelf()) return "Popup_ClaimReward";
    const std::vector<std::string> dialogs = Dialogs();
    return dialogs.empty() ? screen : dialogs.front();
  }

  void Look(const std::string& front) {
    const int level = GameConfig::HasData() ? Record().LevelNumber() : 1;
    met.emplace(front, level);
    for (Text* text : Root().GetInChildren<Text>()) {
      const bool read = IsShown(*text) && text->GetNode().GetInParent<Canvas>() && !text->GetText().empty();
      if (read && text->FittedSize() < kSmallestText - 0.5f) tooSmall.insert(text->GetText());
    }
    if (const char* folder = std::getenv("HEXPOUR_PICTURES")) {
      // Each level is pictured once, when its board has filled a little.
      const std::string name = front == "level" && placed_ > 10 ? fmt::format("level{:02}", level) : front;
      if (pictured_.insert(name).second) game->Shot(fmt::format("{}/{}.png", folder, name));
    }
  }

  bool TryOnce(std::string_view name, std::string_view occasion = "") {
    if (!CanPress(name) || !tried.insert(fmt::format("{}{}", name, occasion)).second) return false;
    game->Tap(name);
    return true;
  }

  bool TryAnythingNew() {
    const std::string level = std::to_string(Record().LevelNumber());
    return std::ranges::any_of(kTriedOnce, [&](auto name) { return TryOnce(name); }) ||
           std::ranges::any_of(kTriedEachLevel, [&](auto name) { return TryOnce(name, level); });
  }

  void GoOn() {
    const std::vector<ShownWidget> widgets = game->Widgets();
    for (std::string_view ending : kWaysOn) {
      for (const ShownWidget& widget : widgets) {
        if (widget.pressable && widget.name.ends_with(ending)) return game->Tap(widget.name);
      }
    }
  }

  void PlayBoard() {
    if (!Flow().isGamePlay) placed_ = 0;
    if (!Flow().isGamePlay || game->State()["busy"].AsBool() || TryAnythingNew()) return;
    if (Flow().IsClassicMode && placed_ > 15) return game->Tap("UIControl.btnSettingClassic");
    for (const Booster& booster : kBoosters) {
      const bool usable = Record().*booster.stock > 0 && FirstSlot(true) != kNoSlot;
      if (usable && TryOnce(fmt::format("UIControl.btn{}", booster.suffix))) return;
    }
    if (std::ranges::any_of(Level().hexaGetBlocks, &HexaGetBlock::HasRuns)) placed_ += PlaceBestPiece();
  }

  void AimBooster() {
    if (!Level().IsUsingBooster) return;
    const int stack = FirstSlot(true);
    Level().BoosterTypeUsing == BoosterType::Hammer ? Click(stack) : Drag(stack, FirstSlot(false));
  }

  // The first open slot with tiles, or without.
  static int FirstSlot(bool stacked) {
    for (int slot = 0; slot < std::ssize(Level().hexaBlocks); ++slot) {
      if (Slot(slot).GetData().Type == HexaTypeUnlock::Unlock && (TilesOn(slot) > 0) == stacked) return slot;
    }
    return kNoSlot;
  }

  std::string lastInFront_;
  int placed_ = 0;
  std::set<std::string> pictured_;
};

TEST_F(SlowNewPlayer, PlaysThroughLevel25AndMeetsEachFeatureAsItOpens) {
  if (const char* size = std::getenv("HEXPOUR_SIZE")) options.size = ParseSize(size);
  Launch();
  AwaitScreen("level");
  const size_t complaintsAtStart = game->Complaints().size();  // of the files not yet saved
  for (int level = 1; level <= kLastLevel; ++level) {
    for (int acts = 0; Record().LevelNumber() == level; ++acts) {
      ASSERT_LT(acts, 3000) << "stuck in level " << level << " at " << game->State()["dialogs"].Dump();
      Act();
    }
  }

  const std::pair<const char*, int> openings[] = {
      {"Popup_UnlockBooster", 3}, {"home", 4},       {"Popup_NoAds24h", 4}, {"Popup_Profile", 4},
      {"Popup_Daily", 4},         {"Popup_Shop", 4}, {"Popup_Ranked", 4},   {"Popup_Archirment", 5},
      {"Popup_Spin", 6},          {"endless", 10},   {"Popup_Rule", 10},    {"streak", 15},
      {"Popup_BattlePass", 20},
  };
  for (const auto& [feature, level] : openings) EXPECT_THAT(met, Contains(Pair(feature, level)));
  for (std::string_view button : kTriedOnce) EXPECT_THAT(tried, Contains(button));
  for (const Booster& booster : kBoosters) EXPECT_THAT(tried, Contains(testing::EndsWith(booster.suffix)));
  EXPECT_GT(Record().MaxSpin, player.MaxSpin) << "the wheel was never spun";
  EXPECT_TRUE(Record().CollectWinStreaks[0]);
  EXPECT_THAT(tooSmall, testing::IsEmpty());
  EXPECT_EQ(game->Complaints().size(), complaintsAtStart) << game->Complaints().back();

  const int coins = Record().Coin;
  Relaunch();
  AwaitScreen("home");
  EXPECT_EQ(TextOf("UIMainMenu.txtLevel"), "Level 26");
  EXPECT_EQ(Record().Coin, coins);
}

}  // namespace
}  // namespace hexpour
