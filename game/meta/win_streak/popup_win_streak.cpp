/*
 * Opens and closes the win streak window together with the tower behind it. CallStart shows both
 * and hands the tower a callback that sets CanHide once the opening animation ends; until then
 * OnHide and OnGotoLevel do nothing. Scrolling by hand and the tower's own animation both pass
 * through the scroll bar, whose value OnChangeValue turns into the camera's height.
 */
#include "game/meta/win_streak/popup_win_streak.h"

#include "engine/device/preferences.h"
#include "game/board/game_control.h"
#include "game/foundation/module.h"
#include "game/foundation/widgets/back_key.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/meta/win_streak/win_streak_control.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/widgets/countdown_label.h"

namespace hexpour {

void Popup_WinStreak::Awake() {
  Instance() = this;
  SetActive(false);
  btnGotoLevel->SetUpEvent([this] { OnGotoLevel(); });
  btnClose->SetUpEvent([this] { OnHide(); });
  btnCloseTut->SetUpEvent([this] { trfTut->SetActive(false); });
  scrollbar->onValueChanged.Subscribe(*this, [this](float) { OnChangeValue(); });
  CountdownLabel::AddTo(*txtTime, &GameControl::CountDownWinStreak);
}

void Popup_WinStreak::Update() {
  // With the tutorial open, the back key goes to the tutorial's button first, so the window itself
  // takes a second press.
  if (IsBackKeyDown()) ClickIfInReach(trfTut->ActiveSelf() ? *btnCloseTut : *btnClose);
}

void Popup_WinStreak::CallStart() {
  DataConfig& player = GameConfig::Data();
  WinStreakControl& tower = *WinStreakControl::Instance();
  player.IsNewRewardStreak = false;
  trfTut->SetActive(IsFirstTime("TheFirstWinStreak"));
  tower.ActiveBubble(false);
  tower.CancelPending();
  CanHide = false;
  SetActive(true);
  tower.SetActive(true);

  const auto arrived = [this] { CanHide = true; };
  if (player.IsNewEventWinStreak) {
    StartWinStreakEvent(player, Module::UtcNow());
    tower.ShowIntro(arrived);
  } else {
    tower.SetOldOpen();
    tower.ShowAnimOpen(arrived);
  }
  imgProcess->fill = ShareOfNextChest(player.CurrentStateWinStreak);
}

bool Popup_WinStreak::CheckShowOn() {
  return GameConfig::Data().LevelNumber() > kWinStreakLevel && GameConfig::Data().IsNewRewardStreak;
}

void Popup_WinStreak::OnHide() {
  if (CanHide) Close();
}

void Popup_WinStreak::Close() {
  WinStreakControl::Instance()->SetActive(false);
  SetActive(false);
}

void Popup_WinStreak::OnGotoLevel() {
  // OnHide makes the same check but only declines to close; without this one the level would start
  // with the tower still in view.
  if (!CanHide) return;
  OnHide();
  UIMainMenu::Instance()->OnPlay();
}

void Popup_WinStreak::OnChangeValue() { WinStreakControl::Instance()->SetValue(scrollbar->Value()); }

void Popup_WinStreak::SetValueScrollBar(float value) {
  scrollbar->SetValue(value);
  // Called directly, so the camera is placed whether or not the scroll bar reports the change.
  // Doing it twice only sets the same position again.
  OnChangeValue();
}

void Popup_WinStreak::ClaimReward(const Reward& reward) {
  ShowControls(false);
  Popup_ClaimReward& overlay = *Popup_ClaimReward::Instance();
  overlay.SetWorld();
  overlay.ClaimReward(reward, [this] { ShowControls(true); });
}

void Popup_WinStreak::ShowControls(bool shown) {
  // The Go button hangs from its own holder outside trfMain, so both have to be switched.
  trfMain->SetActive(shown);
  btnGotoLevel->SetActive(shown);
}

}  // namespace hexpour
