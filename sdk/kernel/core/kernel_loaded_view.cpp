/*
 * Holds OnKernelLoaded back until the kernel is ready, which includes a kernel that timed out.
 */
#include "sdk/kernel/core/kernel_loaded_view.h"

#include "sdk/kernel/core/kernel.h"

namespace hexpour {

void KernelLoadedView::Start() { StartRoutine(WaitForKernel()); }

Routine KernelLoadedView::WaitForKernel() {
  co_await Until(Kernel::IsReady);
  OnKernelLoaded();
}

}  // namespace hexpour
