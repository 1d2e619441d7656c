#pragma once

#include "engine/run.h"
#include "engine/scene/scene.h"

namespace hexpour {

// The base of the scene's managers. The first instance wins; a later one destroys its own node.
template <class T>
class Singleton : public Component {
 public:
  static const Ref<T>& Instance() { return PerRun<Ref<T>>(); }

 protected:
  void Awake() override {
    if (Instance()) return Destroy(*this);
    PerRun<Ref<T>>() = static_cast<T*>(this);
    InitAwake();
  }

  virtual void InitAwake() {}
};

}  // namespace hexpour
