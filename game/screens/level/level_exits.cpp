#include "game/screens/level/level_exits.h"

#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/meta/lives/popup_lives.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/interstitials.h"

namespace hexpour {
namespace {

GameControl& Game() { return *GameControl::Instance(); }

// False if the player has none to give.
bool PayLife() {
  if (Module::DrLive() == kMaxLives) Game().CountDownLive = kLifePeriod;
  if (!GameConfig::Data().TimeInfinitiCount.empty()) return true;
  if (Module::DrLive() == 0) return false;
  Module::SetDrLive(Module::DrLive() - 1);
  return true;
}

void OfferLives() { OpenDialog<Popup_Lives>().CallStart(); }

void GoHomePast(InterstitialPlace place) {
  if (!IsLevelEndInterstitialDue()) return LeaveForHome();
  Game().ResetBreakAd();
  HideBanner();
  ShowGameInterstitial(place, [] {
    Game().QuitGame();
    Game().TimeGapInter = Module::UtcNow();
  });
}

}  // namespace

void RetryLevel() {
  if (Game().IsClassicMode) {
    // The board goes first, since it hands the tiles still in flight to the score.
    LevelControl::Instance()->DespawnLevel();
    Game().ResetClassic();
    return Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, [] { Game().LoadClassic(); });
  }
  PayLife() ? RestartLevel() : OfferLives();
}

void RestartLevel() {
  Game().NewGame();
  if (IsLevelEndInterstitialDue()) ShowInterstitialInPlay({"Replay", "PopupReplay"});
}

void GoHomeAfterLoss() { PayLife() ? GoHomePast({"QuitGameOver", "PopupReplay"}) : OfferLives(); }

void QuitLevel() {
  if (Game().IsClassicMode) return LeaveForHome();
  // The board stays until an advertisement has gone, and its chain must not play on without a level.
  Game().isGamePlay = false;
  LevelControl::Instance()->resource.reset();
  const bool hadLife = Module::DrLive() > 0;
  PayLife();
  hadLife ? GoHomePast({"Quit", "PopupSetting"}) : LeaveForHome();
}

}  // namespace hexpour
