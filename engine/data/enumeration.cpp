/*
 * Splits a list into names that are views into it, so its text must outlive them.
 */
#include "engine/data/enumeration.h"

namespace hexpour {

std::vector<std::string_view> SplitNames(std::string_view list) {
  std::vector<std::string_view> names;
  for (size_t start = list.find_first_not_of(", "); start != std::string_view::npos;) {
    const size_t end = list.find_first_of(", ", start);
    names.push_back(list.substr(start, end - start));
    // After the last name `end` is npos, so this search finds nothing and the loop ends.
    start = list.find_first_not_of(", ", end);
  }
  return names;
}

}  // namespace hexpour
