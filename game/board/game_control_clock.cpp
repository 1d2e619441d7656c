// The one-second clock: time played, lives and the periods of the timed features.
#include "game/board/game_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_load.h"
#include "game/screens/dialogs/popup_break_ad.h"
#include "game/screens/interstitials.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_range.h"

namespace hexpour {
namespace {

// Takes a second off a period that is running, as its stamp tells, and says whether that ended it.
bool RunsOut(const std::string& stamp, int& countdown) { return !stamp.empty() && --countdown <= 0; }

// The client's own value, with no default of the caller's, brought into its key's span.
int RemoteNumber(std::string_view key) {
  return static_cast<int>(InRemoteRange(key, RemoteConfigController::GetValue(key).LongValue()));
}

// A break of 0 switches break advertisements off, also those due on a return to the game.
bool BreaksAreOn() { return RemoteNumber("time_ad_break") != 0; }

}  // namespace

void GameControl::CallStart() {
  TimeGapInter = Module::UtcNow();
  InvokeRepeating("CountTime", 1, 1, [this] { CountTime(); });
}

void GameControl::ResetBreakAd() {
  isCountBreakAd = false;
  CountBreakAd = 0;
}

void GameControl::ShowBreakAd() {
  if (!BreaksAreOn() || !Module::isNetworking() || !IsInterstitialAtHand()) return;
  if (GameConfig::Data().LevelNumber() <= RemoteNumber("start_level_show_ad_break")) return;
  isCountBreakAd = false;
  OpenDialog<Popup_BreakAd>();
}

void GameControl::CountTime() {
  ++timePlay_;
  ++timeGame_;
  if (isCountBreakAd && isGamePlay && ++CountBreakAd > RemoteNumber("time_ad_break")) ShowBreakAd();
  CountLives();
  CountPeriods();
  eventCountDown.Raise();
}

void GameControl::CountLives() {
  if (Module::DrLive() >= kMaxLives || --CountDownLive > 0) return;
  // Also after the last life: the next one to be lost takes a whole period to come back.
  CountDownLive = kLifePeriod;
  RefillLives(GameConfig::Data(), 1);
  Module::Action_NoticeLive();
}

void GameControl::CountPeriods() {
  DataConfig& player = GameConfig::Data();
  if (RunsOut(player.TimeCDDaily[0], CountDownTimeDaily)) {
    player.TimeCDDaily[0].clear();
    Module::Action_NoticeDaily();
  }
  if (RunsOut(player.TimeInfinitiCount, CountDownInfinity)) player.TimeInfinitiCount.clear();
  if (RunsOut(player.TimeOpenEventWinStreak, CountDownWinStreak)) {
    CountDownWinStreak = kWinStreakPeriod;
    player.EndWinStreakEvent();
  }
  GameManager& records = *GameManager::Instance();
  if (RunsOut(records.archirmentSave.StartTime, CountDownArchirment)) {
    CountDownArchirment = kWeek;
    records.archirmentSave.SetNewArchirment(records.archirmentModel.Archirment);
  }
  if (RunsOut(records.battlePassModel.StartTime, CountDownBattlePass)) {
    CountDownBattlePass = kSeason;
    records.battlePassModel.SetNewBattlePass();
  }
  if (RunsOut(player.TimeRank, CountDownRank)) {
    CountDownRank = kWeek;
    player.TimeRank = Module::UtcNow();
  }
}

}  // namespace hexpour
