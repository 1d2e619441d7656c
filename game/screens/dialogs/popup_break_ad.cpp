/*
 * Plays the interstitial when the dialog's animation asks for it, and afterwards lets the dialog
 * go and pays the coins.
 */
#include "game/screens/dialogs/popup_break_ad.h"

#include "engine/world/particle_system.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/screens/interstitials.h"

namespace hexpour {

void Popup_BreakAd::OnShowAd() {
  // The popup may be gone when this runs, so it is held by Ref and tested; the coins are paid
  // either way.
  ShowInterstitialInPlay({"BreakAd", "BreakAd"}, [popup = Ref(this)] {
    if (popup) popup->HideWhenAtRest();
    Module::AddCoins(kCoins);
  });
}

void Popup_BreakAd::PlayFx() { vfxCollect->Play(); }
void Popup_BreakAd::PlaySFX1() { SoundManager::Instance()->PlayFx(Fx::CoinReward); }
void Popup_BreakAd::PlaySFX2() { SoundManager::Instance()->PlayFx(Fx::CoinArrives); }

}  // namespace hexpour
