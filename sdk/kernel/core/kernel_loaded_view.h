#pragma once

#include "engine/scene/component.h"

namespace hexpour {

// The base of components that must not act before the kit is ready.
class KernelLoadedView : public Component {
 protected:
  void Start() override;
  virtual void OnKernelLoaded() {}

 private:
  Routine WaitForKernel();
};

}  // namespace hexpour
