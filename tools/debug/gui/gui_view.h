#pragma once

#include "tools/debug/gui/gui.h"

namespace hexpour {

// A component that draws itself anew in every frame in which it is live.
class GuiView : public Component {
 public:
  virtual void OnGUI(Gui& gui) = 0;

 protected:
  void Start() override { Gui::Instance().Add(*this); }
};

}  // namespace hexpour
