#pragma once

#include "engine/run.h"
#include "game/screens/curtains/curtain.h"

namespace hexpour {

// What the player sees from the first frame until the game has started.
class Popup_Splash : public Curtain {
 public:
  static Ref<Popup_Splash>& Instance() { return PerRun<Ref<Popup_Splash>>(); }

 private:
  void Awake() override { Instance() = this; }
};

void BuildView(Popup_Splash& splash);

}  // namespace hexpour
