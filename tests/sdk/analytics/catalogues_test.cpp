/*
 * Posts each event of two catalogues and compares the lines that the recording clients wrote, so a
 * changed name, type or order of parameters shows up as a changed line. The first catalogue is
 * called through static functions and the second through event objects, which Posting turns into
 * actions. Both tables run in sequence against one started service, and reading the recorded lines
 * empties them, so each case sees what it caused itself. State inside the catalogues does carry
 * over from case to case, which makes the order of the second table matter.
 */
#include "sdk/analytics/game_tracking.h"
#include "sdk/analytics/kit_events.h"
#include "tests/sdk/analytics/analytics_fixture.h"

namespace hexpour {
namespace {

using Catalogues = AnalyticsTest;
using Game = QvnTavirTracking;

// The service has to be started first, or nothing would reach the analytics recorder at the time
// of the call. The arguments are mostly distinct short letters and numbers, so two swapped
// parameters change the expected line.
TEST_F(Catalogues, TheGamesEventsHaveTheirNamesOrderTypesAndAudience) {
  StartService();
  // This answer decides the mode of several events whatever the caller passes: show_interstitial
  // is given "m" and reports endless. Others ignore it, as level_start reports the "m" it was
  // given and use_booster reports classic.
  Game::SetEndlessQuery([] { return true; });
  const struct {
    Action post;
    // True if the attribution client must hear the event as well. Its text isn't compared, just
    // that one event came.
    bool attributed;
    // The whole line as RecordingAnalytics writes it, where `#` marks an integer and `~` a double,
    // so level#3 and level=3 are different results.
    const char* line;
  } cases[] = {
      {[] { Game::LogEventStartLevel(7); }, true, "start_level_007"},
      {[] { Game::LogEventCompleteLevel(1234); }, true, "complete_level_1234"},
      {Game::LogEventCompleteTutGameplay, true, "complete_tut_gameplay"},
      {[] { Game::LogEventCompleteTutBooster(3); }, true, "complete_tut_booster level#3"},
      {Game::LogEventCompleteReward, true, "complete_rwd_01"},
      {Game::LogEventShowReward, true, "show_rwd"},
      {Game::LogEventUseBoosterUa, true, "use_booster_ua"},
      {Game::LogEventClickIconShortcutUa, true, "click_icon_shortcut_ua"},
      {Game::LogEventEarnVirtualCurrencyUa, true, "earn_virtual_currency_ua"},
      {[] { Game::LogEventLevelStart("m", "l", "p", "c", 1, true); }, false,
       "level_start mode=m level=l phase=p continue_with=c countinue_times#1 is_first_play=true"},
      {[] { Game::LogEventLevelEnd("m", "l", "p", 1, 2, 3, "c", 4, true, 5, 6, false, "x"); }, false,
       "level_end mode=m level=l phase=p use_booster_count#1 play_time#2 move_count#3 continue_with=c "
       "countinue_times#4 is_first_play=true score#5 highest_score#6 success=false lose_cause=x"},
      {[] { Game::LogEventLevelUp("m", 2, ""); }, false, "level_up mode=m level#2 character="},
      {[] { Game::LogEventUseBooster("m", "l", "p", "n"); }, true,
       "use_booster mode=classic level=l phase=p name=n"},
      {[] { Game::LogEventCompleteSceneTime("m", "l", "at", 9); }, false,
       "complete_scene_time mode=m level=l time_msec#9 placement=at"},
      {[] { Game::LogEventAppSpentTime("at", 9); }, false, "app_spent_time time_msec#9 placement=at"},
      {[] { Game::LogEventTutorialBegin("at", 1); }, false, "tutorial_begin step#1 placement=at"},
      {[] { Game::LogEventTutorialComplete("at", 1); }, false, "tutorial_complete step#1 placement=at"},
      {[] { Game::LogEventShowInterstitial("m", "l", "p", "at"); }, true,
       "show_interstitial mode=endless level=l phase=p placement=at"},
      {[] { Game::LogEventVideoRewarded("m", "l", "p", "at", "t", "i"); }, true,
       "video_rewarded mode=endless level=l phase=p placement=at item_type=t item_id=i"},
      {[] { Game::LogEventClickIconShortcut("m", "l", "p", "at", "s"); }, false,
       "click_icon_shortcut shortcut=s mode=endless level=l phase=p placement=at"},
      {[] { Game::LogEventEarnVirtualCurrency("m", "l", "p", "at", "n", "t", 0.5f, "s", "a", "b", true); },
       false,
       "earn_virtual_currency mode=endless level=l phase=p placement=at virtual_currency_name=n "
       "virtual_currency_type=t value~0.5 source=s spend_item_type=a spend_item_id=b is_first_buy=true"},
      {[] { Game::LogEventSpendVirtualCurrency("n", "t", "5", "at", "a", "b", "m", "l", "p"); }, false,
       "spend_virtual_currency virtual_currency_name=n virtual_currency_type=t value=5 placement=at "
       "earn_item_type=a earn_item_id=b mode=endless level=l phase=p"},
      {[] { Game::LogEventOpenShop("at", "m", "l", "p"); }, true,
       "open_shop placement=at mode=endless level=l phase=p"},
  };
  for (const auto& [post, attributed, line] : cases) {
    post();
    // Comparing the whole list also rules out extra lines, so these events may set no user
    // property and send no second event.
    EXPECT_EQ(Sent(), Lines{line});
    // Runs for unattributed cases too, because the call both proves that nothing came and empties
    // the list for the next case.
    EXPECT_EQ(Attributed().size(), attributed ? 1u : 0u) << line;
  }
}

// The number in the name starts at 01 in every run and stops at 15. A count kept between runs
// would make the second pass send nothing or end on another number.
TEST_F(Catalogues, OnlyTheFirstFifteenRewardsOfARunAreNumbered) {
  for (int launch = 0; launch < 2; ++launch) {
    // Starting the service through Restart clears the lines of the start itself, so the count
    // below is of rewards alone.
    Restart();
    // One post more than is sent: the sixteenth must leave no line at all, numbered or not.
    for (int i = 0; i < 16; ++i) Game::LogEventCompleteReward();
    const Lines sent = Sent();
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent.back(), "complete_rwd_15");
  }
}

// Posts the event at level 3, after `fill`.
template <class Event>
Action Posting(Event event, std::type_identity_t<void (*)(Event&)> fill = nullptr) {
  // Some events have no level member, and the check at compile time lets them through the same
  // helper. The level is set before `fill` runs so that a case can replace it, as the level_up
  // case does with 0.
  if constexpr (requires { event.level; }) event.level = 3;
  // The parameter type of `fill` takes no part in deduction, so Event comes from the first
  // argument and a lambda without captures converts to the function pointer. Cases that need no
  // changes leave it null.
  if (fill) fill(event);
  // The action owns a copy of the filled event, since the original is gone by the time the table
  // is walked. It is mutable because Post may change the event it is called on.
  return [event]() mutable { event.Post(); };
}

// Fields left at their defaults are part of what is checked: an empty text shows as `placement=`,
// an unset one as `location?`, and some fields, such as score in level_end, appear once they are
// set. Several events carry the level twice, as the text level=3 and again as the integer level#3.
TEST_F(Catalogues, TheKitsEventsHaveTheirNamesOrderAndTypes) {
  StartService();
  // All events are built before the first is posted, so whatever one case hands to a later one
  // passes at posting. The screen "ad" is posted with saveLastScreen off, so the last screen view
  // still repeats "home". The first level_end posts two boosters, and the second reports them as
  // prev_use_booster_count#2. Keep these cases in this order.
  const std::pair<Action, const char*> cases[] = {
      {Posting(TavirLogGDPR(), [](auto& e) { e.status = "true"; }),
       "gdpr_status status=true time_since_start=0"},
      {Posting(TavirLogATT()), "att_status status= time_since_start=0"},
      {Posting(TavirLogDownloadLevelData()), "download_level_data phase= map_id="},
      {Posting(TavirLogVideoRewarded(), [](auto& e) { e.item_id = "i"; }),
       "video_rewarded level=3 mode=classic placement= item_id=i location? screen?"},
      {Posting(TavirLogScreenView(), [](auto& e) { e.screen_name = "home", e.screen_class = "c"; }),
       "screen_view level=3 screen_name=home screen_class=c"},
      {Posting(TavirLogScreenView(), [](auto& e) { e.screen_name = "ad", e.saveLastScreen = false; }),
       "screen_view level=3 screen_name=ad"},
      {Posting(TavirLogLastScreenView()), "screen_view level=3 screen_name=home screen_class=c"},
      {Posting(TavirLogLevelStart()),
       "level_start level=3 phase#1 mode=classic is_first_play=false start_count#1"},
      {Posting(TavirLogLevelEnd(3, 0, 9, false, true, ""), [](auto& e) { e.use_booster_count = 2; }),
       "level_end level=3 phase#0 start_count#1 use_booster_count#2 play_time#9 move_count#0 success=false "
       "is_first_play=true lose_cause="},
      {Posting(TavirLogLevelEnd(3, 2, 9, true, false, "m"),
               [](auto& e) { e.continue_with = "ad", e.continue_times = 1, e.map_id = "x", e.score = 0; }),
       "level_end level=3 phase#2 mode=m continue_with=ad continue_times#1 map_id=x start_count#1 "
       "use_booster_count#0 play_time#9 move_count#0 score#0 success=true is_first_play=false "
       "prev_use_booster_count#2"},
      {Posting(TavirLogLevelUp(), [](auto& e) { e.level = 0; }), "level_up level=0"},
      {Posting(TavirLogUseBooster()), "use_booster level=3 mode=classic name= placement= location? screen?"},
      {Posting(TavirLogPostScore()), "post_score level=3 mode=classic score#0 level#3 mode=classic"},
      {Posting(TavirLogSpentTime()),
       "app_spent_time level=3 type= name= placement= time_msec~0 location? screen?"},
      {Posting(TavirAppSpentTime()),
       "app_spent_time level=3 mode=classic placement= millisecond#0 location? screen?"},
      {Posting(TavirCompleteSceneTime()),
       "complete_scene_time level=3 mode=classic placement= millisecond#0 location? screen?"},
      {Posting(TavirLogTutorialBegin("at", 2)),
       "tutorial_begin level=3 placement=at step#2 location? screen?"},
      {Posting(TavirLogTutorialComplete("at", 2)),
       "tutorial_complete level=3 placement=at step#2 location? screen?"},
      {Posting(TavirLogEarnVirtualCurrency(), [](auto& e) { e.spend_item_type = "t"; }),
       "earn_virtual_currency level=3 mode=classic virtual_currency_name= virtual_currency_type= value#0 "
       "source= placement= item_type=t item_id= is_first_buy=false location? screen?"},
      {Posting(TavirLogSpendVirtualCurrency(), [](auto& e) { e.earn_item_id = "i"; }),
       "spend_virtual_currency level=3 mode=classic virtual_currency_name= virtual_currency_type= value#0 "
       "placement= item_type= item_id=i location? screen?"},
      {Posting(TavirLogCrossPromotion()), "cross_pro level=3 mode=classic"},
      {Posting(TavirPaidAdClick(), [](auto& e) { e.ad_format = AdTypeLog::mrec; }),
       "paid_ad_click level=3 mode=classic ad_format=mrec ad_placement= fb_instance_id="},
      {Posting(TavirLogClickShop()), "click_shop level=3 mode=classic action="},
      {Posting(TavirLogShowRate(), [](auto& e) { e.action = TavirLogShowRate::ShowRateAction::star_5; }),
       "show_rate level=3 mode=classic open_by=user action=5_star"},
      {Posting(TavirLogClickIconShortcut("s")),
       "click_icon_shortcut level=3 mode=classic shortcut=s placement= location? screen?"},
      {Posting(TavirLogShowUi()),
       "show_ui level=3 mode=classic placement= action= open_by= name= level#3 mode=classic location? "
       "screen?"},
      {Posting(TavirLogOpenShop()),
       "open_shop level=3 mode=classic placement= level#3 mode=classic location? screen?"},
      {Posting(TavirLogViewShopItem()),
       "view_shop_item level=3 placement= item_id= item_type= location? screen?"},
      {Posting(TavirLogShowInterstitial()),
       "show_interstitial level=3 mode=classic placement= location? screen?"},
  };
  for (const auto& [post, line] : cases) {
    post();
    // Looks for the line among all that came, because some events also send user properties or
    // milestone events beside their own line.
    EXPECT_THAT(Sent(), testing::Contains(line));
  }
}

}  // namespace
}  // namespace hexpour
