#pragma once

#include <string>

#include "engine/core/random.h"

namespace hexpour {

// What a bad disk does: bytes are cut off, changed or repeated.
std::string DamageBytes(std::string bytes, Random& random);
// What an editor does: still JSON, and mostly of the same shape, but with values that no game would write.
std::string DamageValues(std::string_view json, Random& random);

}  // namespace hexpour
