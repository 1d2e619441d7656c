#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace hexpour {

// Something on the screen, in pixels from the top left of the window.
struct ShownWidget {
  std::string name;  // "Owner.field"; empty for a text that is mere decoration
  std::string text;
  int x = 0, y = 0;  // of its middle
  int w = 0, h = 0;
  bool pressable = false;
  HEXPOUR_RECORD(name, text, x, y, w, h, pressable);
};

// Every named widget and every text that the current run shows, in the order of the scene. A node whose name
// starts with a capital is an owner; one whose name starts in lower case is a field of the nearest owner
// above.
std::vector<ShownWidget> ShownWidgets();

}  // namespace hexpour
