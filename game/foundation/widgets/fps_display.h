#pragma once

#include "engine/ui/text.h"

namespace hexpour {

// Asks for sixty frames a second and a screen that stays lit. A developer also gets the frame time.
class FPSDisplay : public Component {
 public:
  // Smoothed.
  float deltaTime = 0;
  bool IsDeveloper = false;
  Ref<Text> label;

 private:
  void Start() override;
  void Update() override;
};

void BuildView(FPSDisplay& display);

}  // namespace hexpour
