/*
 * Creates a uniquely named folder and removes it at destruction, ignoring errors there because a
 * destructor must not throw.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

namespace hexpour {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "hexpour-test-XXXXXX";
  // mkdtemp fills in the six X in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace hexpour
