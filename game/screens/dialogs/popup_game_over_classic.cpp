/*
 * Ends an endless game: it pays for the score, shows the figures, and offers the way home or a
 * revive. CallStart pays at once and keeps both the reward and the ended game. The animation calls
 * OnOpen later for the flying coins, and OnRevive hands the kept game back.
 */
#include "game/screens/dialogs/popup_game_over_classic.h"

#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/board/game_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/screens/dialogs/popup_game_over.h"
#include "game/screens/interstitials.h"
#include "game/screens/widgets/flying_coins.h"

namespace hexpour {

int EndlessReward(int score) {
  constexpr int kFirstScore = 600, kFirstCoins = 20;
  constexpr int kScoreStep = 100, kCoinsPerStep = 5;
  // A score of 599 earns nothing, 600 earns 20 and 750 earns 25, as the integer division drops the
  // unfinished hundred.
  return score < kFirstScore ? 0 : kFirstCoins + (score - kFirstScore) / kScoreStep * kCoinsPerStep;
}

void Popup_GameOverClassic::Start() {
  btnReplay->SetUpEvent([this] { OnReplay(); });
  btnRevive->SetUpEvent([this] { OnRevive(); });
}

void Popup_GameOverClassic::CallStart(int Score, int HighScore, LevelClassicModel resource) {
  // A score equal to HighScore counts as a record.
  anim->SetTrigger(Score < HighScore ? "Score" : "HighScore");
  Prefs().SetInt("TheFirstClassicMode", 1);
  this->resource = std::move(resource);
  reward_ = EndlessReward(Score);
  // Paid before txtCoin is set, so the total already holds the reward and the coins that fly later
  // are only for show.
  Module::AddCoins(reward_);

  txtCoin->SetNumber(Module::DrCoin());
  txtHighScore->SetNumber(HighScore);
  txtScore->SetNumber(Score);
  txtReward->SetText("+" + std::to_string(reward_));
  OnlyOneEventClose(nullptr);
}

void Popup_GameOverClassic::OnOpen() {
  if (reward_ == 0) return;
  SoundManager::Instance()->PlayFx(Fx::CoinReward);
  coins->Play();
}

void Popup_GameOverClassic::ShowConfetti() { PoolingManager::Instance()->SpawnVFXConfettiFinish(); }

void Popup_GameOverClassic::OnReplay() {
  GameControl::Instance()->ResetClassic();
  HideThen(LeaveForHome);
  LogShortcut("progress_2", "next");
}

void Popup_GameOverClassic::OnRevive() {
  PlayRewardedVideo(*this, kReviveVideo, [this] {
    HideThen([this] {
      // ReviveClassicMode takes no game as an argument, so the kept one is put in place before the
      // call.
      GameManager::Instance()->levelClassicModel = resource.GetValue();
      GameControl::Instance()->ReviveClassicMode();
    });
  });
  LogShortcut("progress_1", "revive");
}

}  // namespace hexpour
