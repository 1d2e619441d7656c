#include "tools/debug/panels/cheat_level.h"

#include "game/board/game_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/curtains/popup_splash.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

std::optional<int> ParseIndex(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  while (text.starts_with(' ')) text.remove_prefix(1);
  return TryParse<int>(text);
}

// The panel lies over every screen, so any of them may be open.
void ClearScreen() {
  UIControl::Instance()->DismissDialogs();
  DialogManager::Instance()->CloseAllDialog();
  DialogManager::Instance()->SetCanvasRanked(false);
  Popup_WinStreak::Instance()->Close();
  UIMainMenu::Instance()->OnHide();
}

}  // namespace

void CheatLevel::OnCheat() {
  const std::optional<int> index = ParseIndex(txt->GetText());
  // Behind the splash there is no game yet.
  if (!index || Popup_Splash::Instance()->ActiveSelf()) return;
  GameControl::Instance()->ClearBoard();
  Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, [level = std::max(*index, 0)] {
    ClearScreen();
    UIControl::Instance()->CallStart();
    // This presents the goal as well, a second later.
    GameControl::Instance()->LoadLevel(level);
  });
}

void CheatLevel::OnDebug() { Kernel::kernel()->AddOnScreenDebugLog(); }

}  // namespace hexpour
