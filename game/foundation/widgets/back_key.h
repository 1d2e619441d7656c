#pragma once

#include "engine/device/input.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {

inline bool IsBackKeyDown() { return Input().KeyDown(Key::Escape) && !Input().IsTyping(); }

// Clicks the button only if a press on it would.
inline void ClickIfInReach(UIButton& button) {
  Node& control = button;
  if (PressTargetAt(ScreenRect(control).Centre()) == &control) button.OnClick();
}

}  // namespace hexpour
