#pragma once

#include <array>

#include "engine/ui/image.h"
#include "game/foundation/dialogs/popup.h"

namespace hexpour {

// The settings of the home screen: four switches and the no-ads offer.
class Popup_SettingHome : public Popup {
 public:
  void CallStart();
  // It closes at once, without an animation.
  void OnHide() override { OnBackPressed(); }

  void OnSound();
  void OnVibration();
  void OnNotification();
  void OnColorBlind();
  void OnRemoveAds();

  Ref<UIButton> btnSound, btnVibration, btnNotification, btnColorBlind;
  Ref<UIButton> btnRemoveAds, btnSupport, btnPrivacyPolicy, btnDeleteAccount;
  // The switches' knobs, and their look when on and when off.
  Ref<Image> imgSound, imgVibration, imgNotification, imgColorBlind;
  std::array<Sprite, 2> sprOnOffs;
  // On the offer, once it is taken.
  Ref<Node> trfAdsRemoved;

 private:
  void Start() override;

  void Draw(Image& knob, bool on) const;
};

void BuildView(Popup_SettingHome& settings);

}  // namespace hexpour
