// The league's tab and the profile, from the home screen.
#include <gmock/gmock.h>

#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"
#include "game/screens/home/ui_main_menu.h"
#include "tests/support/board_journey.h"

namespace hexpour {
namespace {

constexpr std::string_view kLeagueFile = "data/Ranked/Ranked.txt";

class LeagueJourney : public BoardJourney {
 protected:
  LeagueJourney() { player.CurrentLevel = 3; }

  // Writes the player's record before launching, so changes a test made to player take effect.
  void ComeHome() {
    saved.Write(kPlayerFile, ToJson(player).Dump());
    Launch();
    AwaitScreen("home");
  }

  void OpenLeague() {
    TapWhenReady("MenuHome.btnRanked");
    game->Wait(1);
  }

  void OpenProfile() {
    TapWhenReady("UIMainMenu.btnProfile");
    WaitUntil([&] { return CanPress("Popup_Profile.btnClose"); });
  }

  // Answers whether the home screen's portrait sparkles.
  bool CloseProfile() {
    game->Tap("Popup_Profile.btnClose");
    WaitUntil([&] { return !Shows("Popup_Profile.inpName"); });
    game->Wait(0.1);
    // Read shortly after the dialog has gone, since the sparkle is a short effect that would have
    // ended after a longer wait.
    return UIMainMenu::Instance()->vfxProfile->IsPlaying();
  }

  // Quits, edits the saved league, and comes back to its tab.
  void ReturnWith(const std::function<void(RankedModel&)>& edit) {
    // The league is copied while the game still runs, because League() refers to the running
    // game's own object. The file is written after the quit, so that a save made on the way out
    // cannot replace the edited one.
    RankedModel league = League();
    game->Quit();
    edit(league);
    saved.Write(kLeagueFile, ToJson(league).Dump());
    ComeHome();
    OpenLeague();
  }

  // Larger values lie further down the screen. A widget that is not found makes value() throw,
  // which fails the test.
  int YOf(std::string_view name) const { return game->Find(name).value().y; }
  static RankedModel& League() { return GameManager::Instance()->rankedModel; }
};

TEST_F(LeagueJourney, TheTabShowsATableThatOutlastsItsWeek) {
  ComeHome();
  // A copy, not a reference: the last check compares it with the league as it stands two weeks
  // later.
  const RankedModel league = League();
  OpenLeague();
  EXPECT_EQ(TextOf("Popup_Ranked.txtRanked"), "BRONZE LEAGUE");
  EXPECT_EQ(TextOf("Popup_Ranked.txtTime"), "6D 23H");
  // The podium shows the first three opponents, so the list below starts with the fourth:
  // TaskRanked[0] is Datas[3].
  EXPECT_EQ(TextOf("Popup_Ranked.txtTop3Name"), league.Datas[2].Name);
  EXPECT_EQ(TextOf("TaskRanked[0].txtName"), league.Datas[3].Name);
  EXPECT_EQ(TextOf("Popup_Ranked.txtUserSTTInScroll"), fmt::format("#{}", league.STT));
  // The player's own row sits between the third and fourth rows of opponents.
  EXPECT_LT(YOf("TaskRanked[2].txtSTT"), YOf("Popup_Ranked.txtUserSTTInScroll"));
  EXPECT_GT(YOf("TaskRanked[3].txtSTT"), YOf("Popup_Ranked.txtUserSTTInScroll"));
  EXPECT_FALSE(CanPress("UIMainMenu.btnPlay"));

  game->Tap("MenuHome.btnHome");
  EXPECT_FALSE(Shows("Popup_Ranked.txtRanked"));
  EXPECT_TRUE(CanPress("UIMainMenu.btnPlay"));

  // The week ends while the tab is open, and the next while the game is not running.
  Relaunch(kWeek - 30);
  OpenLeague();
  EXPECT_THAT(TextOf("Popup_Ranked.txtTime"), testing::StartsWith("0M "));
  // The tab was opened within the last 30 seconds of the week, so 40 more carry it past the end
  // while it is showing.
  game->Wait(40);
  EXPECT_EQ(TextOf("Popup_Ranked.txtTime"), "6D 23H");
  Relaunch(kWeek + 3 * 3600);
  OpenLeague();
  // A new week counts from the player's return. Had it run on from the end of the old one, the
  // three extra hours would have left less than 6 days and 22 hours.
  EXPECT_EQ(TextOf("Popup_Ranked.txtTime"), "6D 23H");
  EXPECT_EQ(ToJson(League()), ToJson(league));
}

TEST_F(LeagueJourney, APlayerOnThePodiumLeavesNoGapInTheList) {
  ComeHome();
  ReturnWith([](RankedModel& league) {
    // With 57 cups the player ranks second and stands on the podium, so the player's row in the
    // list is hidden.
    league.CountCup = 57;
    league.CurrentRanked = RankedType::DIAMOND;
  });
  EXPECT_EQ(TextOf("Popup_Ranked.txtRanked"), "DIAMOND LEAGUE");
  EXPECT_EQ(TextOf("Popup_Ranked.txtTop2Name"), "Player");
  EXPECT_FALSE(Shows("Popup_Ranked.rectUserInScroll"));
  // The rows around the place where the player's row would be must lie as close together as the
  // first two, within a pixel of rounding.
  EXPECT_NEAR(YOf("TaskRanked[3].txtSTT") - YOf("TaskRanked[2].txtSTT"),
              YOf("TaskRanked[1].txtSTT") - YOf("TaskRanked[0].txtSTT"), 1);
}

TEST_F(LeagueJourney, AnUnsoundLeagueIsRepairedOrRenewedAndThePlayerLeftAlone) {
  // The flag tells whether the opponents survive. A wrong number of opponents renews the whole
  // league, while a single bad value is repaired and the rest is kept.
  const std::pair<std::function<void(RankedModel&)>, bool> cases[] = {
      {[](RankedModel& league) { league.Datas.clear(); }, false},
      {[](RankedModel& league) { league.Datas.pop_back(); }, false},
      {[](RankedModel& league) { league.Datas.emplace_back(); }, false},
      {[](RankedModel& league) { league.CurrentRanked = RankedType(6); }, true},
      {[](RankedModel& league) { league.Datas[1].IndexAvatar = kAvatars; }, true},
      {[](RankedModel& league) { league.Datas[22].IndexAvatar = -1; }, true},
      {[](RankedModel& league) { league.CountCup = -4; }, true},
  };
  player.Coin = 77;
  ComeHome();
  for (const auto& [damage, kept] : cases) {
    ReturnWith([&](RankedModel& league) {
      // The line break in this name is removed on loading, so "Oldleader" at the top shows both
      // that the old league was kept and that its text was cleaned.
      league.Datas[0].Name = "Old\nleader";
      damage(league);
    });
    EXPECT_EQ(League().Datas.size(), kOpponents);
    EXPECT_EQ(TextOf("Popup_Ranked.txtTop1Name") == "Oldleader", kept);
    // Holds for the case with -4 cups too: a negative count is raised to 0.
    EXPECT_EQ(TextOf("Popup_Ranked.txtUserCountCup"), "0");
    EXPECT_EQ(Module::DrCoin(), 77);
  }
}

TEST_F(LeagueJourney, ANameIsPlainTextOfLimitedLengthAndSurvivesTheSavedFile) {
  // Markup, braces, a quote, a backslash and letters outside ASCII, 16 characters but 22 bytes in
  // UTF-8. The limit cuts off "too long" exactly after them, so it counts characters rather than
  // bytes.
  const std::string name = "<b>Zoë</b>{}\"\\名😀";
  ComeHome();
  OpenProfile();
  game->Tap("Popup_Profile.inpName");
  // One Backspace for each letter of the default name "Player".
  for (int i = 0; i < 6; ++i) game->Press(Key::Backspace);
  game->Type(name + "too long");
  // Typing alone does not touch the record; the name is taken over when the input ends with
  // Escape.
  EXPECT_EQ(GameConfig::Data().Name, "Player");
  game->Press(Key::Escape);
  game->Wait(1);
  EXPECT_EQ(TextOf("UIMainMenu.txtName"), name);
  EXPECT_FALSE(CloseProfile());

  Relaunch();
  // The saved file is pure ASCII, so the other letters are written as escapes and have to be read
  // back into the same name.
  EXPECT_TRUE(std::ranges::all_of(saved.Read(kPlayerFile), [](unsigned char c) { return c < 0x80; }));
  OpenLeague();
  EXPECT_EQ(TextOf("Popup_Ranked.txtUserName"), name);
}

TEST_F(LeagueJourney, OnlyAnotherAvatarCountsAsAChange) {
  player.Avatar = "unknown";
  ComeHome();
  OpenProfile();
  // Two choices in a row: the first loses its mark to the second. Entry 8 stands for avatar "9",
  // as the entries count from zero and the avatars from one.
  game->Tap("TaskProfile[2]");
  game->Tap("TaskProfile[8]");
  game->Wait(0.5);
  EXPECT_FALSE(Shows("TaskProfile[2].imgDone"));
  EXPECT_EQ(UIMainMenu::Instance()->imgAvatar->sprite, Sprite("avatar/9"));
  EXPECT_TRUE(CloseProfile());

  // Lets the first sparkle run out, so that it is not mistaken for one caused by choosing the same
  // avatar again.
  game->Wait(3);
  OpenProfile();
  game->Tap("TaskProfile[8]");
  EXPECT_FALSE(CloseProfile());

  Relaunch();
  OpenProfile();
  EXPECT_TRUE(Shows("TaskProfile[8].imgDone"));
  EXPECT_EQ(GameConfig::Data().Avatar, "9");
}

}  // namespace
}  // namespace hexpour
