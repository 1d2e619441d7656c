#pragma once

#include "engine/scene/component.h"

namespace hexpour {

// What the DialogManager opens and closes.
class Dialog : public Component {
 public:
  void Open();
  void Close();
  // Each replaces whatever action was there.
  void OnlyOneEventOpen(Action action) { OnOpenComplete = std::move(action); }
  void OnlyOneEventClose(Action action) { OnCloseComplete = std::move(action); }

  // Destroyed when it closes, and not kept for the next time.
  bool onKill = false;
  Action OnOpenComplete, OnCloseComplete;

 protected:
  void OnDestroy() override;
};

}  // namespace hexpour
