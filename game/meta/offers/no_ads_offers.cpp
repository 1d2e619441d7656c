/*
 * Runs the offers to remove the advertisements: taking one swaps its button for a notice, and
 * closing the home screen's offer leads on to a feature that is due.
 */
#include "game/meta/offers/no_ads_offers.h"

#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/interstitials.h"

namespace hexpour {
namespace {

void OpenDueFeature() {
  std::vector<UIMainMenu::Handler> due;
  if (Popup_WinStreak::CheckShowOn()) due.push_back(&UIMainMenu::OnWinStreak);
  if (GameConfig::Data().LevelNumber() >= kBattlePassLevel &&
      GameManager::Instance()->battlePassModel.CheckClaim()) {
    due.push_back(&UIMainMenu::OnBattlePass);
  }
  UIMainMenu::Instance()->OpenOneDue(std::move(due));
}

}  // namespace

void NoAdsPopup::Start() {
  btnCoin->SetUpEvent([this] {
    GrantNoAds();
    // The dialog stays open, so the swap has to be made here as well as in OnEnable.
    ShowOffer();
  });
}

void NoAdsPopup::ShowOffer() {
  btnCoin->SetActive(!GameConfig::Data().RemoveAds);
  trfAdsRemoved->SetActive(GameConfig::Data().RemoveAds);
}

// Set at each opening, so what is due is judged only when the dialog closes.
void Popup_NoAds24h::CallStart() { OnlyOneEventClose(OpenDueFeature); }

}  // namespace hexpour
