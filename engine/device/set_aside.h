#pragma once

#include <string>

#include "engine/device/host.h"

namespace hexpour {

// How many copies of one damaged file are kept.
inline constexpr int kKeptCopies = 5;

// The name of a kept copy of `path`: "<path>.bad" for the newest, then "<path>.bad.1" and on for older ones.
std::string KeptCopyName(std::string_view path, int age = 0);

// Keeps the file at `path` as its newest copy. Each earlier copy moves one name on, so none is overwritten
// but the oldest of kKeptCopies. Throws FileError; a file that could not be moved stays where it was.
void SetAside(FileStore& files, std::string_view path);

}  // namespace hexpour
