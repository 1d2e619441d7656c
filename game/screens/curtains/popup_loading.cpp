/*
 * Registers both loading popups, switched off, as the instances of the run, and ties the loading
 * curtain's sheet and closing action to its start and end.
 */
#include "game/screens/curtains/popup_loading.h"

namespace hexpour {

void Popup_Loading::Awake() {
  Instance() = this;
  SetActive(false);
}

void Popup_Loading::CallStart(float time, Action done) {
  // An action left from an earlier start would otherwise run when this one lifts.
  eventClose = nullptr;
  trfScreen->SetActive(true);
  Curtain::CallStart(time, std::move(done));
}

void Popup_Loading::HidePopup() {
  trfScreen->SetActive(false);
  Curtain::HidePopup();
}

void Popup_Loading::OnDisable() {
  if (!Run::Current().IsEnding()) RunIfSet(eventClose);
}

void Popup_LoadingAds::Awake() {
  Instance() = this;
  SetActive(false);
}

void Popup_LoadingAds::OnHide() {
  RunIfSet(eventDone);
  SetActive(false);
}

}  // namespace hexpour
