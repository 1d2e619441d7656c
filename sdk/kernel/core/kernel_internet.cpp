#include "sdk/kernel/core/kernel_state.h"

namespace hexpour {

bool Kernel::IsInternetConnection() { return Device().IsNetworkReachable(); }
Signal<>& Kernel::OnInternetDisconnected() { return KernelState::Get().OnInternetDisconnected; }

}  // namespace hexpour
