#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/data/enumeration.h"

namespace hexpour {

HEXPOUR_ENUM(SceneChoice, main, test);

struct Options {
  std::string dataDir;
  std::string settingsFile;
  std::optional<Vec2> size;
  SceneChoice scene = SceneChoice::main;
  bool debug = false;
  bool verbose = false;
};

// Gives none once it has printed the help or the version. Throws std::runtime_error for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

// Reads "540x960". Throws std::runtime_error for anything that is no size of a window.
Vec2 ParseSize(std::string_view text);
// Throws std::runtime_error for anything but the name of a scene.
SceneChoice ParseScene(std::string_view text);

}  // namespace hexpour
