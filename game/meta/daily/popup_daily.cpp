/*
 * Runs the daily rewards, where a row's look follows from the stamps in TimeCDDaily and an empty
 * stamp means not taken. The free button and a rewarded video both end in Pay, which grants the
 * reward, stamps the row and refreshes the whole popup. A row must have had CallStart before it
 * pays, since that gives it the popup.
 */
#include "game/meta/daily/popup_daily.h"

#include "game/board/game_control.h"
#include "game/foundation/module.h"
#include "game/foundation/rewarded_video.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/widgets/countdown_label.h"
#include "game/screens/widgets/flying_coins.h"

namespace hexpour {

void TaskDaily::Awake() {
  btnCollect->SetUpEvent([this] { OnCollect(); });
  btnAds->SetUpEvent([this] { OnAds(); });
  CountdownLabel::AddTo(
      *txtCD, [] { return Module::SecondCustomToTime(GameControl::Instance()->CountDownTimeDaily); });
  GameControl::Instance()->eventCountDown.Subscribe(*this, [this] { CountDown(); });
}

void TaskDaily::CallStart(Popup_Daily& popup) {
  popup_Daily = popup;
  ShowState();
  // Popup_Daily::CallStart goes through all the rows, so one of them is enough to tell the menu.
  if (ID == TypeDaily::Coinx5) UIMainMenu::Instance()->OnNoticeDaily();
}

void TaskDaily::ShowState() {
  const DailyState state = StateOfDailyRow(GameConfig::Data(), Row());
  goBtnCollect->SetActive(state == DailyState::Free);
  goCountDown->SetActive(state == DailyState::CountingDown);
  goLock->SetActive(state == DailyState::Locked);
  goBtnAds->SetActive(state == DailyState::Video);
  goDone->SetActive(state == DailyState::Done);
}

void TaskDaily::CountDown() {
  if (goCountDown->ActiveSelf()) ShowState();
}

void TaskDaily::OnCollect() {
  // Set before Pay, whose refresh brings up the countdown that reads this value.
  GameControl::Instance()->CountDownTimeDaily = kFreeDailyPeriod;
  Pay(*btnCollect);
}

void TaskDaily::OnAds() {
  PlayRewardedVideo(*this, {"Get Daily", "PopupDaily", "coin", "", "AdsDaily", kDailyRewards[Row()].coins},
                    [this] { Pay(*btnAds); });
}

void TaskDaily::Pay(Node& button) {
  const Reward& reward = kDailyRewards[Row()];
  Grant(reward);
  // The row of unlimited lives has 0 coins, so nothing flies for it.
  if (reward.coins > 0) popup_Daily->OnShowCollectCoin(button);
  // The stamp must be written before the refresh that reads it: stamping row 1 is what turns row 2
  // from Locked to Video.
  GameConfig::Data().TimeCDDaily[Row()] = Module::UtcNow();
  popup_Daily->CallStart();
  Module::Action_NoticeDaily();
}

void Popup_Daily::OnEnable() {
  const auto showCoins = [this] { txtCoin->SetNumber(Module::DrCoin()); };
  Module::Event_NoticeCoin().Subscribe(*this, showCoins);
  // Fills the label at once, so that it doesn't wait for the next change of the coins.
  showCoins();
}

void Popup_Daily::OnDisable() { Module::Event_NoticeCoin().Unsubscribe(*this); }

void Popup_Daily::CallStart() {
  for (TaskDaily* row : taskDailies) row->CallStart(*this);
}

void Popup_Daily::OnShowCollectCoin(Node& trfIconCoin) {
  SoundManager::Instance()->PlayFx(Fx::CoinReward);
  trfCoins->trfIconCoin = trfIconCoin;
  trfCoins->Play();
}

}  // namespace hexpour
