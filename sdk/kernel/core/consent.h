#pragma once

#include "engine/scene/component.h"

namespace hexpour {

// A step that asks the player for consent.
class AskScriptBase : public Component {
 public:
  virtual void Ask(Action onComplete, std::function<void(bool)> onUpdateStatus) {
    OnConsent = std::move(onComplete);
    OnUpdateStatus = std::move(onUpdateStatus);
    StartRoutine(IeAsk());
  }

  virtual Routine IeAsk() = 0;
  virtual bool Ready() const = 0;

  Action OnConsent;
  std::function<void(bool)> OnUpdateStatus;
};

// It has nothing to ask, and so reports nothing.
class AskGDPRScript : public AskScriptBase {
 public:
  Routine IeAsk() override { co_await NextFrame(); }
  bool Ready() const override { return true; }

  bool showAttAfter = false;
  bool canStartIfGDPRLoadFail = false;
};

class GDPRScript : public Component {};

}  // namespace hexpour
