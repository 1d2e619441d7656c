#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

// The rules of the endless mode, shown before the first endless game.
class Popup_Rule : public Popup {
 public:
  void CallStart() {}
};

void BuildView(Popup_Rule& rule);

}  // namespace hexpour
