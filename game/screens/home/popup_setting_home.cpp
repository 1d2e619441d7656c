/*
 * Shows the player's settings and changes them. The popup keeps no copy of a setting: each switch
 * handler flips the value in GameConfig::Data(), then calls CallStart, which draws all the
 * switches again from there. The no-ads offer takes the same path after its grant.
 */
#include "game/screens/home/popup_setting_home.h"

#include "game/foundation/data_config.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/screens/dialogs/popup_setting.h"
#include "game/screens/interstitials.h"

namespace hexpour {
namespace {

// How far the knob stands from the middle of its track, to the right for on and to the left for
// off.
constexpr float kKnobTravel = 50;

void Flip(bool& setting) { setting = !setting; }

}  // namespace

void Popup_SettingHome::Start() {
  btnSound->SetUpEvent([this] { OnSound(); });
  btnVibration->SetUpEvent([this] { OnVibration(); });
  btnNotification->SetUpEvent([this] { OnNotification(); });
  btnColorBlind->SetUpEvent([this] { OnColorBlind(); });
  btnRemoveAds->SetUpEvent([this] { OnRemoveAds(); });
}

void Popup_SettingHome::CallStart() {
  const DataConfig& player = GameConfig::Data();
  // Sound and vibration are compared with kSwitchOn and turned by FlipSwitch, while the other two
  // settings are plain bools for Flip.
  Draw(*imgSound, player.VolumeMusic == kSwitchOn);
  Draw(*imgVibration, player.VolumeVibration == kSwitchOn);
  Draw(*imgNotification, player.VolumeNotification);
  Draw(*imgColorBlind, player.VolumeColorBlind);
  trfAdsRemoved->SetActive(player.RemoveAds);
}

void Popup_SettingHome::Draw(Image& knob, bool on) const {
  knob.sprite = sprOnOffs[on ? 0 : 1];
  knob.GetNode().SetAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
}

void Popup_SettingHome::OnSound() {
  FlipSwitch(GameConfig::Data().VolumeMusic);
  CallStart();
}

void Popup_SettingHome::OnVibration() {
  FlipSwitch(GameConfig::Data().VolumeVibration);
  CallStart();
}

void Popup_SettingHome::OnNotification() {
  Flip(GameConfig::Data().VolumeNotification);
  CallStart();
}

void Popup_SettingHome::OnColorBlind() {
  Flip(GameConfig::Data().VolumeColorBlind);
  CallStart();
}

void Popup_SettingHome::OnRemoveAds() {
  GrantNoAds();
  CallStart();
}

}  // namespace hexpour
