#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class Image;

// Turns one of the player's sound and vibration switches over.
void FlipSwitch(float& setting);

// The settings within a level, and the way to retry or leave it.
class Popup_Setting : public Popup {
 public:
  void CallStart();
  void OnSound();
  void OnVibration();
  void OnReplay();
  void OnQuit();
  void OnBackPressed() override;

  Ref<UIButton> btnSound, btnVibration, btnReplay, btnQuit;
  Ref<Image> imgDisableSound, imgDisableVibration;

 private:
  void Start() override;

  void ShowSwitches();
  void Flip(float& setting, std::string_view name);
};

void BuildView(Popup_Setting& popup);

}  // namespace hexpour
