#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace hexpour {

// A service of the kit. The kernel finds it on or below its own node and waits until it is initialised.
class BaseService : public Component {
 public:
  // The key under which the kernel registers it.
  virtual const std::type_info& GetThisType() const { return typeid(*this); }

  virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool initialized) { initialized_ = initialized; }

  // Called as the kernel wakes, which may be before the service's own Awake.
  virtual void ForceInit() { SetInitialized(forceInitialized); }
  // Called once, a second after the kernel starts: the place to start the outside service.
  virtual void Register() {}
  virtual void OnKernelLoaded() {}

  void CheckRegister() {
    if (!std::exchange(_register, true)) Register();
  }

  bool forceInitialized = true;

 private:
  bool initialized_ = false;
  bool _register = false;
};

}  // namespace hexpour
