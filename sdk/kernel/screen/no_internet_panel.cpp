/*
 * Shows a popup when the kernel reports a lost network, and closes it on a press or on return to a
 * game that is connected again.
 */
#include "sdk/kernel/screen/no_internet_panel.h"

#include "sdk/kernel/core/kernel.h"

namespace hexpour {

void NoInternetPanel::Start() {
  popup->SetActive(false);
  continueButton->onClick.Subscribe(*this, [this] { OnContinueClick(); });
  Kernel::OnInternetDisconnected().Subscribe(*this, [this] { popup->SetActive(true); });
}

void NoInternetPanel::OnContinueClick() {
  popup->SetActive(false);
  Kernel::kernel()->WaitCheckInternet();
}

void NoInternetPanel::OnApplicationFocus(bool focused) {
  // Without the popup check, each return to the game would restart the kernel's wait.
  if (focused && popup->ActiveSelf() && Kernel::IsInternetConnection()) OnContinueClick();
}

}  // namespace hexpour
