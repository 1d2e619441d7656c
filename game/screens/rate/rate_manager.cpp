/*
 * Runs the standalone rate panel from opening to destruction: a star tap leads to thanks or to the
 * review, and closing calls the caller's action.
 */
#include "game/screens/rate/rate_manager.h"

#include "engine/device/preferences.h"

namespace hexpour {

void RateManager::ShowPopup(Action onClose) {
  ac = std::move(onClose);
  LightStars(0);
  showFB = false;
  canvas->SetEnabled(true);
  // Cleared first, so showing the panel again leaves a single handler.
  btnBackdrop->onClick.Clear();
  btnBackdrop->onClick.Subscribe(*this, [this] { HidePopup(); });
}

void RateManager::LightStars(int count) {
  objSubmitGray->SetActive(count == 0);
  objSubmitGreen->SetActive(count > 0);
  for (int i = 0; i < std::ssize(starsOn); ++i) starsOn[i]->SetActive(i < count);
}

void RateManager::OnStarClick(int value) {
  LightStars(value + 1);
  // `value` 4 is the fifth star and goes to the review; 0 to 3 get the thanks.
  value + 1 < std::ssize(starsOn) ? ShowFeedback() : RateAndReview();
}

void RateManager::ShowFeedback() {
  // Later taps change the stars but not the texts.
  if (std::exchange(showFB, true)) return;
  feedbackObj->SetLocalScale(0);
  titleObject->SetActive(false);
  thanksObject->SetActive(true);
}

void RateManager::RateAndReview() {
  LaunchReview();
  HidePopup();
}

void RateManager::HidePopup() {
  btnBackdrop->onClick.Clear();
  canvas->SetEnabled(false);
  RunIfSet(ac);
  Prefs().SetInt("RateUs", 1);
  Destroy(*this);
}

}  // namespace hexpour
