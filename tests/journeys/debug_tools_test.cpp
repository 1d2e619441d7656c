/*
 * Drives the test scene and the cheat tools with taps, keys and waits, then checks the widgets on
 * screen, the events sent out, the stored preferences and the engine's settings. The two fixtures
 * differ in when they launch: the first does so in SetUp and waits for the test panel, while the
 * second leaves it to the test, because options such as debug and size have to be set before the
 * launch that reads them. Most steps let game time pass between an action and its check, since the
 * widgets are read as they stand at that moment.
 */
#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "engine/ui/pointer.h"
#include "game/foundation/data_config.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TestSceneJourney : public Journey {
 protected:
  // The values serve as indices into the panel's showButtons, so their order has to match the
  // buttons: kValues is 2 and opens through "showButtons[2]".
  enum Page { kAds, kKit, kValues, kWidgets };

  void SetUp() override {
    options.scene = SceneChoice::test;
    Launch();
    // Waiting for a button that can be pressed means a test body starts with the panel loaded and
    // in front.
    WaitUntil([&] { return CanPress("ServicesTestPanel.watchAdsButton"); });
  }

  // The short wait after the tap lets the game run on, so that a caller can read the result at
  // once.
  void Tap(const std::string& field) {
    TapWhenReady("ServicesTestPanel." + field);
    game->Wait(0.1);
  }
  void Open(Page page) { Tap(fmt::format("showButtons[{}]", static_cast<int>(page))); }

  // Each text is closed with a line break. A search can therefore ask for a whole line, and texts
  // of neighbouring widgets do not run together into a false match.
  std::string AllText() const {
    std::string all;
    for (const ShownWidget& widget : game->Widgets()) all += widget.text + "\n";
    return all;
  }

  std::vector<std::string> Names(std::string_view kind) {
    std::vector<std::string> names;
    for (const OutsideEvent& event : game->Events()) {
      if (event.kind == kind) names.push_back(event.name);
    }
    return names;
  }
};

TEST_F(TestSceneJourney, ThePanelWorksTheBannerTheRectangleAndAnInterstitial) {
  EXPECT_EQ(game->ScreenInFront(), "test");
  game->Wait(3);
  EXPECT_THAT(Names("analytics"), testing::Contains("start_game"));
  // The line breaks on both sides demand a line that is exactly "Ad", so a longer text containing
  // those letters does not count as the banner.
  const auto strip = [&] { return AllText().find("\nAd\n") != std::string::npos; };
  Tap("btnBannerShow");
  EXPECT_TRUE(strip());
  Tap("btnBannerHide");
  EXPECT_FALSE(strip());
  Tap("btnBannerShow");
  EXPECT_TRUE(strip());

  // Takes the events gathered so far and drops them, so that the exact list at the end holds the
  // rectangle and the interstitial but not the banners shown above.
  game->Events();
  Tap("btnBannerSwitchNative");
  game->Wait(3);
  Tap("btnShowInterstitial");
  TapWhenReady("Ad.btnClose");
  EXPECT_THAT(Names("ad"), ElementsAre("mrec", "interstitial"));
}

TEST_F(TestSceneJourney, OnlyAVideoWatchedToItsEndPaysAndTheCoinsLastUntilDeleted) {
  // A video closed after 2 seconds leaves the coins at 0, and one closed after 6 seconds pays 100.
  // The unpaid case comes first, so the 100 can come from the second video alone.
  for (const auto& [seconds, coins] : {std::pair(2, "0"), {6, "100"}}) {
    Tap("watchAdsButton");
    game->Wait(seconds);
    game->Tap("Ad.btnClose");
    game->Wait(3);
    EXPECT_EQ(TextOf("ServicesTestPanel.textCoin"), coins);
  }
  Relaunch().Wait(4);
  EXPECT_EQ(TextOf("ServicesTestPanel.textCoin"), "100");
  Open(kValues);
  Tap("btnDeleteAllPref");
  EXPECT_EQ(TextOf("ServicesTestPanel.textCoin"), "0");
  // Deleting has to remove the key itself; a stored zero would show the same text on the panel.
  EXPECT_FALSE(Prefs().HasKey("coin"));
}

TEST_F(TestSceneJourney, RemoteDefaultsReachTheLogPanelAndAPreferenceIsEdited) {
  Open(kValues);
  Tap("btnLogRemote");
  Tap("dropdownRemoteKey");
  Tap("dropdownRemoteKey[2]");
  Tap("btnLogRemote");
  EXPECT_THAT(AllText(), HasSubstr("Service: start_level_show_interstitial: 6"));
  EXPECT_THAT(AllText(), HasSubstr("Service: display_list_view_ads: "));
  // Colour markup must not reach the log as visible text.
  EXPECT_THAT(AllText(), Not(HasSubstr("<color")));
  Tap("btnTestPopup");
  EXPECT_FALSE(Shows("UIDebugLog.close"));

  game->Tap("SetPlayerPref.input");
  game->Type("AB12");
  game->Tap("SetPlayerPref.button");
  // The button beside the input stores what was typed under the key test_device_id.
  EXPECT_EQ(Prefs().GetString("test_device_id"), "AB12");
  game->Wait(3);
  EXPECT_EQ(TextOf("ServicesTestPanel.txtRemoteNumber"), "interstitial_time_gap= 120");
}

TEST_F(TestSceneJourney, TheConsolesListWhatIsPostedAndKeepPressesToThemselves) {
  Open(kKit);
  Tap("btnOnScreenUiDebugLog");
  game->Tap("OnScreenDebugLogForUIDebugLog.btnClose");
  Tap("btnOnScreenDebugLog");
  // While the console is open it takes the presses, so a button of the panel underneath cannot be
  // reached.
  EXPECT_FALSE(CanPress("ServicesTestPanel.btnFillTestAds"));
  game->Tap("OnScreenDebugLog.btnTestLog");
  EXPECT_THAT(TextOf("OnScreenDebugLog.text"), HasSubstr("LogEvent: screen_view"));

  game->Tap("OnScreenDebugLog.btnClear");
  EXPECT_EQ(TextOf("OnScreenDebugLog.text"), "");
  game->Tap("OnScreenDebugLog.btnClose");
  // Both consoles are closed when this is logged, yet their texts hold it once they are shown
  // again: messages are collected while a console is hidden.
  Tap("btnLogStartLevel1000");
  TapWhenReady("OnScreenDebugLog.btnShow");
  TapWhenReady("OnScreenDebugLogForUIDebugLog.btnShow");
  game->Wait(0.1);
  EXPECT_THAT(TextOf("OnScreenDebugLog.text"), HasSubstr("level:1000"));
  const std::string kitLog = TextOf("OnScreenDebugLogForUIDebugLog.text");
  EXPECT_THAT(kitLog, HasSubstr("Service: LogEvent: level_start"));
  EXPECT_THAT(kitLog, Not(HasSubstr("<color")));
}

TEST_F(TestSceneJourney, BothRatePanelsOpenAndTheKitsStopsTime) {
  Open(kWidgets);
  Tap("btnSdkRateUs");
  game->Wait(1);
  // Opening this panel stops the game's time scale, and rating has to set it back to 1, or the
  // game would stay frozen behind it.
  EXPECT_EQ(Time().Scale(), 0);
  EXPECT_FALSE(CanPress("SdkRateUs.btnFeedback"));
  game->Tap("SdkRateUs.btnStar4");
  game->Tap("SdkRateUs.btnRate");
  EXPECT_EQ(Time().Scale(), 1);
  Tap("btnQeltRate");
  TapWhenReady("RateManager.btnStar2");
  WaitUntil([&] { return Shows("RateManager.thanksObject"); });
}

class CheatJourney : public BoardJourney {
 protected:
  // Replaces the field's text instead of adding to it. The length is read once, before the first
  // Backspace, because the text shrinks while the loop runs; with "41" left from an earlier call
  // it presses Backspace twice.
  void Cheat(std::string_view text) {
    game->Tap("CheatLevel.txt");
    for (size_t i = TextOf("CheatLevel.txt").size(); i > 0; --i) game->Press(Key::Backspace);
    game->Type(text);
    game->Tap("CheatLevel.btnCheat");
  }
};

TEST_F(CheatJourney, APlayerSeesNoneOfIt) {
  Launch().Wait(1);
  // The debug option is left alone here, so this checks what a launch shows by default.
  for (const char* name : {"CheatLevel.txt", "FPSDisplay.label", "FpsDebugController.label"})
    EXPECT_FALSE(Shows(name)) << name;
}

TEST_F(CheatJourney, ThePanelLoadsAnyLevelAndIgnoresWhatIsNoIndex) {
  options.debug = true;
  StartAtHome(3);
  // The panel takes an index counted from zero while levels count from one, so "41" loads level
  // 42. A negative index is raised to the first level: "-5" loads level 1.
  for (const auto& [text, level] : {std::pair("41", 42), {"-5", 1}}) {
    Cheat(text);
    EXPECT_EQ(game->ScreenInFront(), "loading");
    AwaitScreen("level");
    AwaitTray();
    EXPECT_EQ(Level().resource->Level, level);
    EXPECT_EQ(TextOf("UIControl.txtLevel"), fmt::format("LEVEL {}", level));
    EXPECT_TRUE(Shows("UIControl.txtProcess"));
    // The player's own progress stays at level 3, whichever level was loaded by the panel.
    EXPECT_EQ(GameConfig::Data().LevelNumber(), 3);
  }
  // Letters, a number too large for a 32-bit integer and an empty field load nothing: the level
  // stays in front and no loading screen appears.
  for (const char* text : {"abc", "99999999999", ""}) {
    Cheat(text);
    EXPECT_EQ(game->ScreenInFront(), "level") << text;
    EXPECT_TRUE(Flow().IsGenerateLevel) << text;
  }

  game->Tap("CheatLevel.btnDebug");
  game->Wait(0.1);
  game->Down({270, 400});
  EXPECT_TRUE(IsPressTaken());
}

TEST_F(CheatJourney, ThePanelCoversNoButtonOfTheHomeScreen) {
  options.debug = true;
  // The sizes cover a 9:16 screen, a taller one and a wider 3:4 one, since widgets anchored to
  // different edges move against each other as the shape changes.
  for (const Vec2 size : {Vec2(540, 960), {540, 1170}, {720, 960}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    options.size = size;
    StartAtHome(40);
    // A widget's x and y are its centre, so the rectangle is built around that point.
    const auto rect = [](const ShownWidget& widget) {
      return Rect::Around(Vec2(widget.x, widget.y), Vec2(widget.w, widget.h));
    };
    const std::vector<ShownWidget> shown = game->Widgets();
    int buttons = 0;
    for (const ShownWidget& panel : shown) {
      if (!panel.name.starts_with("CheatLevel.") && !panel.name.starts_with("FpsDebugController.change"))
        continue;
      for (const ShownWidget& button : shown) {
        if (!button.pressable || !button.name.starts_with("UIMainMenu.")) continue;
        EXPECT_TRUE(rect(panel).Intersection(rect(button)).IsEmpty())
            << panel.name << " over " << button.name;
        // Counts pairs of a panel widget and a menu button, not distinct buttons. The check for
        // more than 60 pairs below keeps the test from passing because no name matched.
        ++buttons;
      }
    }
    EXPECT_GT(buttons, 6 * 10);
  }
}

TEST_F(CheatJourney, ALevelLoadedFromTheTowerComesToTheFront) {
  options.debug = true;
  StartAtHome(16);
  // The level is loaded while another page of the home screen is open, and it still has to come to
  // the front.
  game->Tap("UIMainMenu.btnWinStreak");
  Cheat("41");
  AwaitScreen("level");
}

TEST_F(CheatJourney, TheOverlayStepsThroughFrameRates) {
  options.debug = true;
  Launch().Wait(2);
  EXPECT_EQ(TextOf("FpsDebugController.label"), "16.7 ms (60 fps)/targetFR=60/vSyncCount=0/refresh-rate=60");
  // The rate goes from 60 to 120, 30, -1, 30 and back to 60. At -1 the label keeps its former "fps
  // (30)", so the label alone does not tell the rate.
  for (const auto& [rate, label] : {std::pair(120, "fps (120)"),
                                    {30, "fps (30)"},
                                    {-1, "fps (30)"},
                                    {30, "fps (30)"},
                                    {60, "fps (60)"}}) {
    game->Tap("FpsDebugController.changeFpsButton");
    EXPECT_EQ(Screen().targetFrameRate, rate);
    EXPECT_EQ(TextOf("FpsDebugController.changeFpsButton"), label);
  }
  // The count starts at 0, rises to 3 and wraps round to 0 on the fourth tap.
  for (const int count : {1, 2, 3, 0}) {
    game->Tap("FpsDebugController.changeVSyncButton");
    EXPECT_EQ(Screen().vSyncCount, count);
  }
}

}  // namespace
}  // namespace hexpour
