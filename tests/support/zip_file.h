#pragma once

#include <map>
#include <string>

namespace hexpour {

// The bytes of an archive of these files, by name.
std::string ZipOf(const std::map<std::string, std::string>& entries, bool compressed = true);

}  // namespace hexpour
