/*
 * Answers from Linux where the program and its saves lie and whether a network is up, and controls
 * what reaches standard error. Muting swaps the descriptor itself, so it holds for the whole
 * process, C libraries included.
 */
#include "platform/desktop/system.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace hexpour {

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path UserDataPath() {
  const auto folder = [](const char* variable) -> std::filesystem::path {
    const char* value = std::getenv(variable);
    return value ? value : "";
  };
  // An unset or relative value is passed over, so saves never depend on the working folder.
  if (const auto data = folder("XDG_DATA_HOME"); data.is_absolute()) return data / "hexpour";
  if (const auto home = folder("HOME"); home.is_absolute()) return home / ".local/share/hexpour";
  throw std::runtime_error("there is no home folder to save in: name a folder with --data-dir");
}

bool HasNetworkLink() {
  ifaddrs* first = nullptr;
  // A system that will not tell must not shut the player out.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!link->ifa_addr || !(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
    if (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6) return true;
  }
  return false;
}

void PrintLog(LogLevel level, std::string_view line, bool verbose) {
  if (level == LogLevel::Info && !verbose) return;
  // Indexed by the level's number, so the labels must keep the order of LogLevel.
  constexpr std::string_view kLabels[] = {"", "warning: ", "error: "};
  // Not fmt::print, which throws once the terminal is gone.
  std::fputs(fmt::format("{}{}\n", kLabels[static_cast<int>(level)], line).c_str(), stderr);
}

// Keeps a copy of the descriptor to restore later. If standard error is closed there is nothing to
// copy, and both constructor and destructor leave it alone.
MutedStandardError::MutedStandardError() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (original_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStandardError::~MutedStandardError() {
  if (original_ < 0) return;
  dup2(original_, STDERR_FILENO);
  close(original_);
}

}  // namespace hexpour
