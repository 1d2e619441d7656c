#pragma once

#include <functional>
#include <string_view>

#include "engine/data/json.h"

namespace hexpour {

// Hears what the outside services are told. The kinds are "analytics", "attribution", "property" and "ad".
using ServiceObserver = std::function<void(std::string_view kind, std::string_view name, Json params)>;

}  // namespace hexpour
