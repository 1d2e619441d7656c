#pragma once

#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace hexpour {

class IAction : public Object {
 public:
  // Drops every handler. A raiser that does so after raising has a one-shot event.
  virtual void Destroy() = 0;
};

// An event that can be handed about as a Ref and emptied in one call.
template <class... Args>
class BaseAction : public IAction {
 public:
  Signal<Args...>& Action() { return action_; }
  void Destroy() override { action_.Clear(); }

 private:
  Signal<Args...> action_;
};

// Its first handler writes each value to the console.
template <class T>
class EchoedAction : public BaseAction<T> {
 public:
  EchoedAction() {
    this->Action().Subscribe(*this, [](T value) { LogInfo("I just executed Event 6 with {}", value); });
  }
};

using BooleanAction = EchoedAction<bool>;
using IntAction = EchoedAction<int>;

}  // namespace hexpour
