#pragma once

#include "engine/ui/image.h"

namespace hexpour {

// Covers the screen while its bar fills, has the work done behind it, and lifts a second later.
class Curtain : public Component {
 public:
  // One that is still up starts over, for the new work alone.
  virtual void CallStart(float time, Action eventDone);
  void LoadEvent();
  virtual void HidePopup() { SetActive(false); }

  Action eventDone;
  Ref<Image> imgProcess;
};

}  // namespace hexpour
