#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {

class Text;

// The card for something that went wrong.
class Popup_Whoops : public Popup {
 public:
  void CallStart() {}
  void OnReload() {
    if (eventReload) HideThen(eventReload);
  }

  Ref<Text> txtDesc;
  Ref<UIButton> btnReload;
  // Tries again, once the card has gone.
  Action eventReload;

 private:
  void Start() override {
    btnReload->SetUpEvent([this] { OnReload(); });
  }
};

void BuildView(Popup_Whoops& whoops);

}  // namespace hexpour
