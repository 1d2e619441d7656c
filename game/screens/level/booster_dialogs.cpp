/*
 * Runs the three booster dialogs: the gift at unlocking, the hint while a booster is armed, and
 * the offer of one for a video. Each CallStart fills the common widgets through Present, and then
 * the dialog hands the work to LevelControl or UIControl. The stored resource tells the later
 * callbacks which booster is meant.
 */
#include "game/screens/level/booster_dialogs.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/level_control.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/screens/level/ui_control.h"
#include "sdk/analytics/game_tracking.h"

namespace hexpour {

void BoosterPopup::Present(BoosterType type) {
  resource = type;
  // Drops a close action left from an earlier showing, so it cannot run for this booster.
  OnlyOneEventClose(nullptr);
  txtTitle->SetText(BoosterOf(type).title);
  txtDesc->SetText(BoosterOf(type).description);
  imgIcon->sprite = sprIcons[static_cast<int>(type)];
}

void Popup_UnlockBooster::CallStart(BoosterType type) {
  Present(type);
  QvnTavirTracking::LogEventTutorialBegin("booster", BoosterOf(type).TutorialStep());
}

void Popup_UnlockBooster::OnBackPressed() {
  UIControl::Instance()->OnClaimBoosterByType(resource);
  Popup::OnBackPressed();
  QvnTavirTracking::LogEventCompleteTutBooster(GameConfig::Data().LevelNumber());
  QvnTavirTracking::LogEventTutorialComplete("booster", BoosterOf(resource).TutorialStep());
}

void Popup_UseBooster::CallStart(BoosterType type, Action eventUseDone) {
  Present(type);
  // The caller's action runs before the dialog starts to leave.
  LevelControl::Instance()->UseBooster(type, [this, done = std::move(eventUseDone)] {
    if (done) done();
    HideWhenAtRest();
  });
}

void Popup_UseBooster::OnHide() {
  // A hammer that is falling has yet to be paid for: until then nothing else may spend its stock or coins.
  LevelControl& level = *LevelControl::Instance();
  if (!IsAtRest() || (level.PendingGame() && !level.IsUsingBooster)) return;
  level.HideUseBooster();
  Popup::OnHide();
}

void Popup_UseBooster::OnBackPressed() {
  LevelControl::Instance()->HideUseBooster();
  UIControl::Instance()->OnShow();
  Popup::OnBackPressed();
}

void Popup_WatchAdsBooster::CallStart(BoosterType Type) {
  Present(Type);
  btnGet->SetUpEvent([this] { OnGet(); });
}

void Popup_WatchAdsBooster::OnGet() {
  PlayRewardedVideo(*this, BoosterVideo("PopupBooster", resource), [this] {
    UIControl::Instance()->OnClaimBoosterByType(resource);
    // The claim comes first, so the booster is credited before its use begins, and the use waits
    // until this dialog has gone.
    HideThen([this] { LevelControl::Instance()->UseBoosterWatchAds(resource); });
  });
}

}  // namespace hexpour
