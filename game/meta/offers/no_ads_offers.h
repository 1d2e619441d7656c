#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

// A dialog whose one offer ends the advertisements for good.
class NoAdsPopup : public Popup {
 public:
  Ref<UIButton> btnCoin;
  // Stands in for the button once the offer has been taken.
  Ref<Node> trfAdsRemoved;

 private:
  void Start() override;
  void OnEnable() override { ShowOffer(); }

  void ShowOffer();
};

// The offer as the player asks for it.
class Popup_RemoveAds : public NoAdsPopup {
 public:
  void CallStart() { OnlyOneEventClose(nullptr); }
};

// The offer as the home screen makes it by itself.
class Popup_NoAds24h : public NoAdsPopup {
 public:
  // When it closes, one feature that has something for the player opens in its place.
  void CallStart();
  void OnHide() override { OnBackPressed(); }
};

void BuildView(Popup_RemoveAds& popup);
void BuildView(Popup_NoAds24h& popup);

}  // namespace hexpour
