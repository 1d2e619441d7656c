/*
 * Watches the connection with a timer that renews itself: a check that succeeds books the next
 * one, and a check that fails cancels it and raises the signal.
 */
#include "sdk/kernel/core/kernel_state.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

constexpr int kDefaultCheckGap = 30;

}  // namespace

bool Kernel::IsInternetConnection() { return Device().IsNetworkReachable(); }
Signal<>& Kernel::OnInternetDisconnected() { return KernelState::Get().OnInternetDisconnected; }

void Kernel::CheckConnectInternet() {
  if (IsInternetConnection()) return WaitCheckInternet();
  waitCheckInternet.Kill();
  OnInternetDisconnected().Raise();
}

void Kernel::WaitCheckInternet() {
  // Repeated calls neither stack timers nor put off the one that is running.
  if (waitCheckInternet.IsPending()) return;
  const int64_t gap =
      RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, kDefaultCheckGap);
  // A remote gap of 0 or less ends the repetition.
  if (gap > 0) waitCheckInternet = After(static_cast<double>(gap), [this] { CheckConnectInternet(); });
}

}  // namespace hexpour
