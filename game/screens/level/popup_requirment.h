#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class Text;

// The goal card that opens a level. It leaves by itself, and the play starts as it does.
class Popup_Requirment : public Popup {
 public:
  void CallStart();
  void OnShowRequirment();
  void OnBackPress() { OnBackPressed(); }

  Ref<Text> txtLevel, txtRequirment;
  // The locks that are part of the goal. Each text stands on a plate of its own.
  Ref<Text> txtWood, txtIce;
};

void BuildView(Popup_Requirment& popup);

}  // namespace hexpour
