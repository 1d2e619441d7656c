#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class HexaBlock;
class Text;

// Tells what opens a locked slot, and offers it where that is coins or a video.
class Popup_GetStackHexa : public Popup {
 public:
  void CallStart(HexaBlock& hexa);
  void OnCoin();
  void OnAds();

  Ref<HexaBlock> resource;
  Ref<UIButton> btnCoin, btnAds;
  Ref<Text> txtCoin, txtDesc;
};

void BuildView(Popup_GetStackHexa& popup);

}  // namespace hexpour
