/*
 * Tells what leaving a level costs and, once the player confirms, closes the dialog and takes the
 * way out. Each CallStart function sets or clears the settings popup, chooses what closing does
 * and refreshes the cost. The confirming button reaches the subclass's OnReplay, which hands its
 * own exit to the shared Leave.
 */
#include "game/screens/dialogs/exit_dialogs.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/game_control.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/screens/dialogs/popup_setting.h"
#include "game/screens/level/level_exits.h"

namespace hexpour {
namespace {

struct Cost {
  const char* icon;
  const char* text;
};

Cost CostOfLeaving() {
  // Asked first, so that classic mode shows its own cost however many lives the player has.
  if (GameControl::Instance()->IsClassicMode) return {"icon/tiles", "Your score starts again from zero."};
  if (!GameConfig::Data().TimeInfinitiCount.empty())
    return {"icon/heart_infinite", "Your lives are unlimited!"};
  if (Module::DrLive() == 0) return {"icon/heart_broken", "You have no lives left."};
  return {"icon/heart_broken", "You will lose a life."};
}

}  // namespace

void ExitPopup::Start() {
  btnReplay->SetUpEvent([this] { OnReplay(); });
}

void ExitPopup::CallStartSetting(Popup_Setting& popup) {
  popup_Setting = popup;
  OnlyOneEventClose(nullptr);
  ShowCost();
}

void ExitPopup::ShowCost() {
  const Cost cost = CostOfLeaving();
  imgCost->sprite = cost.icon;
  txtCost->SetText(cost.text);
}

void ExitPopup::Leave(Action exit) {
  HideThen([this, exit = std::move(exit)] {
    // Empty after a loss, when the dialog was not opened from the settings.
    if (popup_Setting) popup_Setting->OnHide();
    exit();
  });
}

void Popup_Replay::CallStartGameOver(int /*valueHexa*/) {
  popup_Setting = nullptr;
  OnlyOneEventClose(GoHomeAfterLoss);
  ShowCost();
}

void Popup_Replay::OnReplay() {
  Leave(RetryLevel);
  LogShortcut("progress_2", "replay");
}

void Popup_Quit::OnReplay() { Leave(QuitLevel); }

}  // namespace hexpour
