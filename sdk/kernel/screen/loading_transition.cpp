/*
 * Lays a curtain over the game around an advertisement and lifts it afterwards. A caller runs
 * LoadingIn first and LoadingOut later; both work on the same canvas group and raycaster, the
 * first taking presses and the second letting them go. Being enabled also starts ForceHide, unless
 * that was turned off. Waits and fades count real time, so a stopped game clock does not hold them
 * up.
 */
#include "sdk/kernel/screen/loading_transition.h"

namespace hexpour {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kWaitWithoutFade = 0.1f;

}  // namespace

void LoadingTransition::Register() {
  _register = true;
  Instance() = this;
  if (Canvas* canvas = GetNode().Get<Canvas>()) canvas->sortingOrder = kSortingOrder;
  Hide();
}

void LoadingTransition::CheckRegister() {
  if (!_register) Register();
}

void LoadingTransition::Awake() {
  CheckRegister();
  if (!loadingAds && !GetNode().Children().empty()) loadingAds = *GetNode().Children().front();
}

void LoadingTransition::OnEnable() {
  if (!turnOffForceHide_) StartRoutine(ForceHide());
}

Routine LoadingTransition::ForceHide() {
  // With the default delay of 1 this waits 2 * 1 + 1 = 3 seconds.
  co_await RealSeconds(2 * delay_after_in_load_before_ads.Value() + 1);
  Hide();
}

Routine LoadingTransition::LoadingIn(int index) {
  if (loadingAds) loadingAds->SetActive(true);
  Show(index);
  canvasGroup->alpha = 0;
  graphicRaycaster->presses = Presses::Takes;
  if (!fadeIn) co_return;
  co_await Fade(0, 1);
  co_await RealSeconds(delay_after_in_load_before_ads.Value());
}

Routine LoadingTransition::LoadingOut(Action actionAfterShow) {
  const Seconds wait = fadeOut ? RealSeconds(delay_after_ads_to_action.Value()) : Seconds(kWaitWithoutFade);
  co_await wait;
  // Runs while presses are still taken, so the player cannot press anything until the action has
  // been started.
  if (actionAfterShow) actionAfterShow();
  graphicRaycaster->presses = Presses::Ignores;
  if (fadeOut) co_await Fade(1, 0);
  Hide();
}

Routine LoadingTransition::Fade(float from, float to) {
  for (float t = 0; t < kFadeSeconds;) {
    co_await NextFrame();
    t += Time().RealDelta();
    canvasGroup->alpha = Lerp(from, to, std::min(t / kFadeSeconds, 1.0f));
  }
}

}  // namespace hexpour
