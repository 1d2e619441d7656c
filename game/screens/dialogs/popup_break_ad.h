#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class ParticleSystem;

// Announces an advertisement in the middle of play, and pays for the trouble. Its animation drives it.
class Popup_BreakAd : public Popup {
 public:
  static constexpr int kCoins = 2;

  void OnShowAd();
  void PlayFx();
  void PlaySFX1();
  void PlaySFX2();

  Ref<ParticleSystem> vfxCollect;
};

void BuildView(Popup_BreakAd& popup);

}  // namespace hexpour
