#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {

// The card for something that went wrong.
class Popup_Whoops : public Popup {
 public:
  void CallStart() {}
  void OnReload() {}

  Ref<UIButton> btnReload;

 private:
  void Start() override {
    btnReload->SetUpEvent([this] { OnReload(); });
  }
};

void BuildView(Popup_Whoops& whoops);

}  // namespace hexpour
