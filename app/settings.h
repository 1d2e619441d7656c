#pragma once

#include <string>

#include "engine/data/json.h"
#include "platform/desktop/disk_store.h"

namespace hexpour {

// The folder "assets" beside the program, or "share/hexpour" in its prefix. Throws FileError if it is not all
// there.
DiskStore OpenAssets();

// The shipped settings with the file at `path`, if any, laid over them. Throws std::runtime_error for a file
// that cannot be read or gives a shipped setting another type.
Json LoadSettings(const FileStore& assets, const std::string& path);

}  // namespace hexpour
