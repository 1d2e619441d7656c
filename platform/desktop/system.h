#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/log.h"

namespace hexpour {

// Where the running program lies, whatever the working folder.
std::filesystem::path ProgramFolder();
// The user's own folder for this game's saved files.
std::filesystem::path UserDataPath();

// Whether any interface but the loopback is up and has an address.
bool HasNetworkLink();

// Warnings and errors go to standard error; the rest does only if `verbose`.
void PrintLog(LogLevel level, std::string_view line, bool verbose);

// Mutes standard error while it lives. Sound and display libraries complain of every device they try in
// vain, which would bury the one line that tells the player what is wrong.
class MutedStandardError {
 public:
  MutedStandardError();
  ~MutedStandardError();
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int original_;
};

}  // namespace hexpour
