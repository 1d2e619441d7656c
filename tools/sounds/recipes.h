#pragma once

#include "tools/sounds/synth.h"

namespace hexpour {

// Every clip of the game: "fx_<id>", and the rising series "merge_<step>" and "collect_<step>".
std::vector<Recipe> SoundRecipes();

}  // namespace hexpour
