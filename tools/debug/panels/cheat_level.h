#pragma once

#include "engine/ui/input_field.h"

namespace hexpour {

// Loads any level, by its index from 0. The player's own level stays as it is.
class CheatLevel : public Component {
 public:
  // Does nothing for a text that is no integer.
  void OnCheat();
  void OnDebug();

  Ref<InputField> txt;
};

// The panel, with the frame-rate overlay and its buttons.
void BuildView(CheatLevel& cheat);

}  // namespace hexpour
