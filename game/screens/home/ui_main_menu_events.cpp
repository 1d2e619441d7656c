// After a win the path moves on, and some levels introduce the feature that they open.
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/meta/achievements/popup_archirment.h"
#include "game/meta/offers/no_ads_offers.h"
#include "game/meta/spin/popup_spin.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

// Seconds of one wait. Introduce waits twice, so its feature opens after 5 seconds.
constexpr double kPause = 2.5;

}  // namespace

// The switch goes by the level that comes next, while two of the handlers are named after the one
// completed: completing 4 gives 5, kArchirmentLevel, and so ShowEventLevel4. At other levels only
// the path moves.
void UIMainMenu::ShowEventAfterWin(int completedLevel) {
  ShowAnimGoHome();
  switch (completedLevel + 1) {
    case kFirstLevelAtHome: return ShowEventNextLevel();
    case kArchirmentLevel: return ShowEventLevel4();
    case kSpinLevel: return ShowEventLevel5();
    case kWinStreakLevel: return ShowEventWinStreak();
    case kBattlePassLevel: return ShowEventBattlePass();
  }
}

void UIMainMenu::ShowAnimGoHome() {
  ShowLevelPath();
  animLevelUp->SetTrigger("up");
}

void UIMainMenu::ShowEventNextLevel() { StartRoutine(OfferNoAds()); }

Routine UIMainMenu::OfferNoAds() {
  // Presses are blocked for the pause, so the player cannot open something that the offer would
  // then cover. The blocker goes before the offer opens, and closing the offer leads on to the
  // profile.
  trfPending->SetActive(true);
  DialogManager::Instance()->CloseAllDialog();
  co_await RealSeconds(kPause);
  trfPending->SetActive(false);
  OpenDialog<Popup_NoAds24h>().OnlyOneEventClose([this] { OnProfile(); });
}

void UIMainMenu::ShowEventLevel4() {
  DialogManager::Instance()->CloseAllDialog();
  // The button stays hidden until the popup closes. OnArchirment has to come before GetDialog,
  // which fetches the popup just opened to attach the closing handler.
  btnArchirment->SetActive(false);
  OnArchirment();
  DialogManager::Instance()->GetDialog<Popup_Archirment>()->OnlyOneEventClose(
      [this] { btnArchirment->SetActive(true); });
}

void UIMainMenu::ShowEventLevel5() {
  DialogManager::Instance()->CloseAllDialog();
  btnSpin->SetActive(false);
  OnSpin();
  DialogManager::Instance()->GetDialog<Popup_Spin>()->OnlyOneEventClose([this] { btnSpin->SetActive(true); });
}

void UIMainMenu::ShowEventWinStreak() {
  StartRoutine(Introduce(btnWinStreak, trfIntroWinStreak, &UIMainMenu::OnWinStreak));
}

void UIMainMenu::ShowEventBattlePass() {
  StartRoutine(Introduce(btnBattlePass, trfIntroBattlePass, &UIMainMenu::OnBattlePass));
}

// The intro's own animation brings the button back.
Routine UIMainMenu::Introduce(Ref<UIButton> button, Ref<Node> intro, Handler open) {
  // One blocker spans both pauses, the second of which gives the intro time to play. It is lifted
  // before the feature opens, so the popup can be used.
  trfPending->SetActive(true);
  button->SetActive(false);
  DialogManager::Instance()->CloseAllDialog();
  co_await RealSeconds(kPause);
  intro->SetActive(true);
  co_await RealSeconds(kPause);
  trfPending->SetActive(false);
  (this->*open)();
}

}  // namespace hexpour
