/*
 * Runs the settings dialog within a level. The switches write straight to the player's settings,
 * and the marks over the buttons are drawn from those same values, so there is no second copy to
 * keep in step. Opening the dialog clears isCountBreakAd, and a back press sets it again from
 * IsGenerateLevel. Retry and quit open dialogs of their own, which are handed this one.
 */
#include "game/screens/dialogs/popup_setting.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "game/board/game_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/player_events.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/screens/dialogs/exit_dialogs.h"
#include "game/screens/level/level_exits.h"

namespace hexpour {

// Any value other than kSwitchOff counts as on and turns to kSwitchOff.
void FlipSwitch(float& setting) { setting = setting == kSwitchOff ? kSwitchOn : kSwitchOff; }

void Popup_Setting::Start() {
  btnSound->SetUpEvent([this] { OnSound(); });
  btnVibration->SetUpEvent([this] { OnVibration(); });
  btnReplay->SetUpEvent([this] { OnReplay(); });
  btnQuit->SetUpEvent([this] { OnQuit(); });
}

void Popup_Setting::CallStart() {
  GameControl::Instance()->isCountBreakAd = false;
  ShowSwitches();
  OnlyOneEventClose(nullptr);
}

void Popup_Setting::ShowSwitches() {
  imgDisableSound->SetActive(GameConfig::Data().VolumeMusic == kSwitchOff);
  imgDisableVibration->SetActive(GameConfig::Data().VolumeVibration == kSwitchOff);
}

void Popup_Setting::Flip(float& setting, std::string_view name) {
  FlipSwitch(setting);
  // Comes after the flip, because the marks and the logged suffix both read the new value:
  // switching sound off logs sound_off.
  ShowSwitches();
  LogShortcut("ingame", fmt::format("{}_{}", name, setting == kSwitchOn ? "on" : "off"));
}

void Popup_Setting::OnSound() { Flip(GameConfig::Data().VolumeMusic, "sound"); }
void Popup_Setting::OnVibration() { Flip(GameConfig::Data().VolumeVibration, "vibrate"); }

void Popup_Setting::OnReplay() {
  OpenDialog<Popup_Replay>().CallStartSetting(*this);
  LogShortcut("ingame", "retry");
}

void Popup_Setting::OnQuit() {
  // Classic mode skips Popup_Quit and leaves the level as soon as this dialog has hidden.
  if (GameControl::Instance()->IsClassicMode) return HideThen(QuitLevel);
  OpenDialog<Popup_Quit>().CallStartSetting(*this);
}

void Popup_Setting::OnBackPressed() {
  // After a quit there is no play to take a break from.
  GameControl& game = *GameControl::Instance();
  game.isCountBreakAd = game.IsGenerateLevel;
  Popup::OnBackPressed();
  LogShortcut("ingame", "exit_settings");
}

}  // namespace hexpour
