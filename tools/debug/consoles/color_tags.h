#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"

namespace hexpour {

struct TintedLine {
  std::string text;
  std::optional<Color> color;
};

// Takes the tags out of a line of the kit's log, "<color=#FF7F00>Ads</color>: ...". The colour is the
// first's.
TintedLine ReadColorTags(std::string_view line);

}  // namespace hexpour
