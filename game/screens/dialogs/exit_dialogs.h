#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class Image;
class Popup_Setting;
class Text;

// Asks before the player gives up a level, and tells what that costs.
class ExitPopup : public Popup {
 public:
  // Over the settings, to which closing it returns.
  void CallStartSetting(Popup_Setting& popup);
  // The confirming button.
  virtual void OnReplay() = 0;

  Ref<UIButton> btnReplay;
  Ref<Popup_Setting> popup_Setting;
  Ref<Image> imgCost;
  Ref<Text> txtCost;

 protected:
  void ShowCost();
  // Hides this dialog, and then the settings as `exit` is taken.
  void Leave(Action exit);

 private:
  void Start() override;
};

class Popup_Replay : public ExitPopup {
 public:
  // After a loss, closing it leads home.
  void CallStartGameOver(int valueHexa);
  void OnReplay() override;
};

class Popup_Quit : public ExitPopup {
 public:
  void OnReplay() override;
};

void BuildView(Popup_Replay& popup);
void BuildView(Popup_Quit& popup);

}  // namespace hexpour
