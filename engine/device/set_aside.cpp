/*
 * Ages the kept copies of a damaged file by renaming them, then gives the file itself the newest
 * copy's name.
 */
#include "engine/device/set_aside.h"

#include <fmt/format.h>

namespace hexpour {

std::string KeptCopyName(std::string_view path, int age) {
  return age == 0 ? fmt::format("{}.bad", path) : fmt::format("{}.bad.{}", path, age);
}

void SetAside(FileStore& files, std::string_view path) {
  // Oldest first, 3 to 4 down to 0 to 1, so that no copy lands on one still to move.
  for (int age = kKeptCopies - 2; age >= 0; --age) {
    const std::string older = KeptCopyName(path, age);
    if (files.Exists(older)) files.Rename(older, KeptCopyName(path, age + 1));
  }
  files.Rename(path, KeptCopyName(path));
}

}  // namespace hexpour
