#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

// Offers the gold track for the rest of the season. Both offers grant the same.
class Popup_ActiveGoldPass : public Popup {
 public:
  void CallStart() {}

  Ref<UIButton> btnGoldPass, btnUltimate;

 private:
  void Start() override;

  void OnTake();
};

void BuildView(Popup_ActiveGoldPass& popup);

}  // namespace hexpour
