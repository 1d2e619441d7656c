#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class FlyingCoins;
class Image;
class Text;

// The piggy bank: wins fill it, and it can be emptied once it is full.
class Popup_Piggy : public Popup {
 public:
  void CallStart();

  Ref<UIButton> btnCoin;
  Ref<Image> imgButton, imgProcess;
  // Lit, then dim.
  std::array<Sprite, 2> sprOnOff;
  Ref<Text> txtDesc, txtProcess;
  // The coins where the home screen shows them, and where a level does; the coins fly to those shown.
  Ref<Text> txtCoin, txtCoinLevel;
  Ref<FlyingCoins> trfCoins, trfCoinsLevel;

 private:
  void Start() override;

  void Empty();
};

void BuildView(Popup_Piggy& piggy);

}  // namespace hexpour
