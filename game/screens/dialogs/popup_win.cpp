/*
 * Takes a won level from the record to the reward and on to the next screen. CallStart advances
 * the player's level, fills the texts and places the buttons; OnOpen, an event of the animation,
 * then pays the coins and savings while the numbers roll up. OnNext hides the dialog and lets GoOn
 * start the next level or go home, unless OnBackPress finds a rating due and leaves that step to
 * the rating dialog. CompletedLevel is right only once CallStart has run.
 */
#include "game/screens/dialogs/popup_win.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/rewarded_video.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/meta/piggy/popup_piggy.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/interstitials.h"
#include "game/screens/rate/popup_rate.h"

namespace hexpour {
namespace {

constexpr float kRollTime = 0.7f;
// The first levels follow one another; from this one on, a win leads home.
constexpr int kFirstLevelToGoHome = 3;
constexpr int kFirstLevelToEarnSpin = 6;
constexpr Vec2 kButtonPlace{179, -443};
constexpr InterstitialPlace kNextLevel{"NextLevel", "PopupWin"};

// The dialog has advanced the record by now, so its zero-based level is the number of the one completed.
int CompletedLevel() { return GameConfig::Data().CurrentLevel; }

void GoHome() {
  LeaveForHome();
  Popup_Loading::Instance()->SetEventClose(
      [] { UIMainMenu::Instance()->ShowEventAfterWin(CompletedLevel()); });
}

void GoOn(bool withInterstitial) {
  // Wins of levels 1 and 2 start the next game first and show a due interstitial over it. From
  // level 3 on the interstitial comes first and is given GoHome to carry on with.
  if (CompletedLevel() < kFirstLevelToGoHome) {
    GameControl::Instance()->NewGame();
    if (withInterstitial) ShowInterstitialInPlay(kNextLevel);
  } else if (withInterstitial) {
    ShowGameInterstitial(kNextLevel, GoHome);
  } else {
    GoHome();
  }
}

}  // namespace

void Popup_Win::CallStart(bool IsWinStreak) {
  DataConfig& player = GameConfig::Data();
  IsShowStreak = IsWinStreak;
  // The label runs two ahead of the stored state: 0 reads LV.2.
  txtWinStreak->SetText(fmt::format(" STREAK \nLV.{}", player.CurrentStateWinStreak + 2));
  trfFlag->SetActive(false);
  for (ParticleSystem* vfx : vfxBumbums) vfx->Stop();

  // LevelControl must already hold the won level in resourceWin.
  const LevelData& level = LevelControl::Instance()->resourceWin.value();
  txtLevel->SetText(fmt::format("LEVEL {}\nCOMPLETED", level.Level));
  txtRequirment->SetNumber(level.LevelRequirment);
  // The rewards start at 0 and ShowSavings still shows the balances from before the payment, so
  // OnOpen has something to roll up from.
  txtRewardCoin->SetText("0");
  txtRewardPigy->SetText("0");
  ShowSavings();

  // The level steps forward on each win, whatever the comparison says. After the step it equals
  // the number of the level just won, so level 6 is the first to earn a spin. The counter runs
  // from 0 to MaxSpin and wraps: with a MaxSpin of 5, 4 becomes 5 and 5 becomes 0.
  if (++player.CurrentLevel >= kFirstLevelToEarnSpin)
    player.CurrentSpin = (player.CurrentSpin + 1) % (player.MaxSpin + 1);

  btnAds->SetUpEvent([this] { OnAds(); });
  btnNext->SetUpEvent([this] { OnNext(); });
  btnPiggy->SetUpEvent([this] { OnPiggy(); });
  const bool offersVideo = IsPastAdFreeLevels();
  btnAds->SetActive(offersVideo);
  btnAds->rectTransform().SetAnchoredPosition(kButtonPlace);
  // Next mirrors the video button, at -179 against 179, or stands alone in the middle when no
  // video is offered.
  btnNext->rectTransform().SetAnchoredPosition({offersVideo ? -kButtonPlace.x : 0, kButtonPlace.y});

  QvnTavirTracking::LogEventLevelUp("classic", player.LevelNumber(), "");
}

void Popup_Win::ShowSavings() {
  txtCurrentCoin->SetNumber(Module::DrCoin());
  txtCurrentPigy->SetText(GameConfig::Data().PiggyText());
  imgCurrentPigy->fill = GameConfig::Data().PiggyFill();
}

void Popup_Win::OnShowStreakFlag() { trfFlag->SetActive(IsShowStreak); }

void Popup_Win::ShowFX() {
  for (ParticleSystem* vfx : vfxBumbums) vfx->Play();
}

void Popup_Win::OnOpen() {
  CurrentCoin = kCoinReward;
  CurrentPigy = kPiggyReward;
  Roll(*txtRewardCoin, CurrentCoin);
  Roll(*txtRewardPigy, CurrentPigy);

  DataConfig& player = GameConfig::Data();
  // The saturating sum cannot overflow before the cap applies. A bank 5 short of full takes 5 of
  // the 15.
  player.CurrentPigy = std::min(SaturatingAdd(player.CurrentPigy, CurrentPigy), kPiggyCapacity);
  txtCurrentPigy->SetText(player.PiggyText());
  Animate(*imgCurrentPigy).Fill(player.PiggyFill(), kRollTime);
  trfCoin2s->Play();
  PayCoins();
  QvnTavirTracking::LogEventEarnVirtualCurrencyUa();
  LogCoinsEarned(kCoinReward, "WinGame", "WinGame");
}

void Popup_Win::OnAds() {
  // The callback pays kCoinReward again, on top of what OnOpen paid: 5 and 5 make 10.
  PlayRewardedVideo(*this, {"Get Coin Win", "PopupWin", "coin", "", "AdsWinGame", kCoinReward},
                    [this] { PayCoins(); });
}

void Popup_Win::OnPiggy() {
  auto& piggy = OpenDialog<Popup_Piggy>();
  piggy.CallStart();
  // The piggy dialog may have changed the balances, so both are read again when it closes.
  piggy.OnlyOneEventClose([this] { ShowSavings(); });
}

void Popup_Win::PayCoins() {
  Module::AddCoins(kCoinReward);
  Roll(*txtCurrentCoin, Module::DrCoin());
  trfCoins->Play();
  SoundManager::Instance()->PlayFx(Fx::CoinReward);
}

void Popup_Win::Roll(Text& text, int to) {
  // A roll may still be running when another starts on the same text, as when a second payment
  // follows quickly. The old one is dropped so that they don't both write to it.
  KillTweens(text);
  Animate(text).Numerals(std::to_string(to), kRollTime);
}

void Popup_Win::OnNext() {
  HideThen([] { GoOn(IsLevelEndInterstitialDue()); });
}

void Popup_Win::OnBackPress() {
  PoolingManager::Instance()->DespawnVFXConfettiFinish();
  if (Popup_Rate::IsDueAfter(CompletedLevel())) {
    auto& rate = OpenDialog<Popup_Rate>();
    rate.CallStart();
    rate.OnlyOneEventClose([] { GoOn(/*withInterstitial=*/false); });
    // The way onward now hangs on the rating dialog's closing, without an interstitial. This
    // dialog's own close event is cleared before it hides, so that the game does not move on under
    // the rating card.
    OnlyOneEventClose(nullptr);
  }
  Popup::OnBackPressed();
}

}  // namespace hexpour
