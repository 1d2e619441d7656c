#pragma once

#include <string>
#include <typeinfo>

namespace hexpour {

// A class's name as the source spells it, without its namespaces.
std::string TypeName(const std::type_info& type);

// Whether `type` is `base` or derives from it.
bool IsKindOf(const std::type_info& type, const std::type_info& base);

}  // namespace hexpour
