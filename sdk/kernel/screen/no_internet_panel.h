#pragma once

#include "engine/ui/button.h"

namespace hexpour {

// Tells the player that the kernel's watch found no network. Dismissing it sets the watch going again.
class NoInternetPanel : public Component {
 public:
  virtual void OnContinueClick();

  Ref<Button> continueButton;
  Ref<Node> popup;

 private:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
};

void BuildView(NoInternetPanel& panel);

}  // namespace hexpour
