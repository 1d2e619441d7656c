/*
 * Runs the dialog of a lost level: it shows the tiles still missing and lets the player revive for
 * a video, pay a rising price in coins, or give up. CallStart resets the layout for each loss,
 * while the count of paid play-ons outlasts it and is cleared by the new-game event. Video and
 * coins both end in HideAndRevive; closing is set to open the replay dialog.
 */
#include "game/screens/dialogs/popup_game_over.h"

#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/meta/shop/popup_shop.h"
#include "game/meta/win_streak/streak_rules.h"
#include "game/screens/dialogs/exit_dialogs.h"
#include "game/screens/widgets/ui_heart.h"

namespace hexpour {
namespace {

// The first play-on of a level costs this, and each further one as much more.
constexpr int kPlayOnStep = 100;
constexpr int kFirstStreakLevel = 15;

constexpr Vec2 kPlayOnBeside{-185, -226}, kPlayOnAlone{0, -226}, kReviveAt{185, -224};
constexpr float kWarningSeconds = 0.15f;

}  // namespace

void Popup_GameOver::Start() {
  Module::Event_NewGame().Subscribe(*this, [this] { CountReviveByCoin = 0; });
  Module::Event_NoticeCoin().Subscribe(*this, [this] { ShowCoins(); });
  btnX->SetUpEvent([this] { OnX(); });
  btnPlayOn->SetUpEvent([this] { OnPlayOn(); });
  btnRevive->SetUpEvent([this] { OnRevive(); });
  btnRescueOffer->SetUpEvent([this] { OnRescueOffer(); });
}

void Popup_GameOver::OnEnable() { uiHeart->CallStart(); }

void Popup_GameOver::OnDisable() {
  if (uiHeart) uiHeart->OnHide();
}

void Popup_GameOver::CallStart(int valueHexa) {
  // Undoes a streak warning left from an earlier opening.
  rectProcess->SetLocalScale(0);
  rectInfo->SetLocalScale(1);
  rectTextInfo->SetLocalScale(1);
  ShowCoins();
  // The tiles may all be collected, with only locks left to open.
  txtValueHexa->SetNumber(
      std::max(LevelControl::Instance()->resourceWin.value().LevelRequirment - valueHexa, 0));
  txtCoin->SetNumber(PlayOnPrice());

  // Only paid play-ons are counted, so the video stays on offer until one is bought and returns
  // with the next game. Without it the paid button moves to the middle.
  const bool video = CountReviveByCoin == 0;
  rectRevive->SetActive(video);
  rectRevive->SetAnchoredPosition(kReviveAt);
  rectPlayOn->SetAnchoredPosition(video ? kPlayOnBeside : kPlayOnAlone);
  OnlyOneEventClose([valueHexa] { OpenDialog<Popup_Replay>().CallStartGameOver(valueHexa); });
}

// The first costs 100, the second 200 and the third 300.
int Popup_GameOver::PlayOnPrice() const { return kPlayOnStep * (CountReviveByCoin + 1); }

void Popup_GameOver::ShowCoins() { txtCoinBase->SetNumber(Module::DrCoin()); }

void Popup_GameOver::HideAndRevive() {
  HideThen([] { GameControl::Instance()->Revive(); });
}

void Popup_GameOver::OnRevive() {
  PlayRewardedVideo(*this, kReviveVideo, [this] { HideAndRevive(); });
  LogShortcut("progress_1", "revive");
}

void Popup_GameOver::OnPlayOn() {
  if (const int price = PlayOnPrice(); Module::DrCoin() < price) {
    // This dialog is not hidden, so the player can try again after the shop; ShowCoins follows the
    // balance through Event_NoticeCoin.
    auto& shop = OpenDialog<Popup_Shop>();
    shop.CallStart(/*IsInGame=*/true);
    shop.OnMoveScrollPlayOnBundle();
    LogShopOpenedInLevel();
  } else {
    Module::AddCoins(-price);
    ++CountReviveByCoin;
    HideAndRevive();
    LogCoinsSpent(price);
  }
  LogShortcut("progress_1", "play_on");
}

void Popup_GameOver::OnRescueOffer() {
  Grant(kRescue);
  uiHeart->OnShow();
  QvnTavirTracking::LogEventEarnVirtualCurrencyUa();
}

void Popup_GameOver::OnX() {
  DataConfig& player = GameConfig::Data();
  if (player.LevelNumber() < kFirstStreakLevel) return OnHide();
  // The first press uses up the flag and only warns; the second finds it false, closes the dialog
  // and restarts a streak that is not zero.
  if (std::exchange(player.IsUpStreak, false)) return WarnOfStreakLoss();
  OnHide();
  if (player.CurrentStateWinStreak != 0) player.RestartWinStreak();
}

void Popup_GameOver::WarnOfStreakLoss() {
  Animate(*rectProcess).Scale(1, kWarningSeconds);
  rectInfo->SetLocalScale(0);
  rectTextInfo->SetLocalScale(0);
  imgProcess->fill = ShareOfNextChest(GameConfig::Data().CurrentStateWinStreak);
}

void Popup_GameOver::OnBackPress() {
  // Named through Popup, since this class's own OnBackPressed calls back here and the two would
  // recurse without end.
  Popup::OnBackPressed();
  LogShortcut("progress_1", "exit");
}

}  // namespace hexpour
