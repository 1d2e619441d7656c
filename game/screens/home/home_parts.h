#pragma once

#include "game/screens/home/ui_main_menu.h"

// The larger pieces of the home screen's view.
namespace hexpour {

// `y` counts from the bottom of the screen.
void AddLevelPath(UIMainMenu& menu, float y);

// The input blocker and the features' intros, over the tab bar and the dialogs. The buttons must stand.
void AddIntros(UIMainMenu& menu);

}  // namespace hexpour
