/*
 * Carries the chosen number of stars from the panel's buttons to the star scripts, and on rating
 * to the actions.
 */
#include "sdk/kernel/screen/sdk_rate_us.h"

namespace hexpour {

void SdkRateUs::Awake() {
  Instance() = this;
  star.Subscribe(*this, [this](int value) {
    for (const auto& script : starScripts) script->OnChanged(value);
  });
  if (deactivateOnAwake) SetActive(false);
}

void SdkRateUs::OnEnable() {
  // Setting raises the signal even for an unchanged number, so the star scripts are brought up to
  // date on each enabling.
  star.SetValue(starOnEnable);
  if (showRateUsOnEnable) ShowRateUs();
}

void SdkRateUs::ShowRateUs() {
  SetActive(true);
  rateUs->SetActive(true);
  feedBack->SetActive(false);
}

void SdkRateUs::RateUs() {
  for (const auto& action : onRateUs) action->StartAction(star.Value());
}

void SdkRateUs::ShowFeedbackForm() {
  rateUs->SetActive(false);
  feedBack->SetActive(true);
}

void SdkRateUs::Close() {
  rateUs->SetActive(false);
  feedBack->SetActive(false);
  if (deactivateOnAwake) SetActive(false);
  // Called after hiding, so a handler that shows the panel again is not undone here.
  if (onCloseAction) onCloseAction();
  if (additionalCloseButton) additionalCloseButton->onClick.Raise();
}

}  // namespace hexpour
