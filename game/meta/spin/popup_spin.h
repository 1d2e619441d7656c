#pragma once

#include <array>

#include "engine/draw/sprite.h"
#include "game/foundation/dialogs/popup.h"
#include "game/meta/spin/wheel.h"

namespace hexpour {

class Image;
class Text;

// The prize wheel, which a number of wins earns one spin of.
class Popup_Spin : public Popup {
 public:
  void CallStart();
  void OnSpin();
  // Not during a spin.
  void OnHide() override;
  // Draws a segment.
  static int SetRandom();
  // Pays a segment's prize.
  static void GetItemSpin(int type);

  Ref<UIButton> btnSpin;
  Ref<Image> imgBtnSpin, imgProcess;
  // Lit, then dim.
  std::array<Sprite, 2> sprOnOff;
  Ref<Text> txtDesc, txtProcess;
  Ref<Node> rectWheel;
  // The turn, in degrees, that brings each segment under the pointer.
  std::array<int, kWheelSegments> angles{};
  bool IsSpin = false;

 private:
  void Start() override;

  void EndSpin(int segment);
};

void BuildView(Popup_Spin& spin);

}  // namespace hexpour
