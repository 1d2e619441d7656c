#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hexpour {

// The text of each item, with the separator between them.
std::string Joined(const auto& items, std::string_view separator, auto textOf) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined.append(before).append(std::invoke(textOf, item));
    before = separator;
  }
  return joined;
}

}  // namespace hexpour
