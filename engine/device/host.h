#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace hexpour {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

enum class Impact { Light, Medium };

// The phone or computer, as far as the game can ask things of it.
class HostDevice {
 public:
  virtual ~HostDevice() = default;

  virtual UtcTime UtcNow() = 0;
  // A fresh seed for a generator: the system's entropy in the game, a fixed sequence in a test.
  virtual uint64_t NewSeed() = 0;
  virtual int MemoryMegabytes() = 0;
  virtual bool IsNetworkReachable() = 0;
  // The network is reached through a mobile carrier, not a local one.
  virtual bool IsOnCarrierData() { return false; }

  // Plays the asset "sounds/<clip>.wav" once, over whatever is playing.
  virtual void PlaySound(std::string_view clip) = 0;
  virtual void Vibrate(Impact impact) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void Log(LogLevel level, std::string_view line) = 0;
};

class FileError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// A folder of files, named by paths relative to it. What fails throws FileError.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // Where the folder is, for messages.
  virtual std::string Root() const = 0;
  // True for a file or a folder.
  virtual bool Exists(std::string_view path) const = 0;
  virtual std::string Read(std::string_view path) const = 0;
  // Makes missing folders. All or nothing: a write that fails or is cut short leaves the old file whole.
  virtual void Write(std::string_view path, std::string_view bytes) = 0;
  // Replaces whatever is at `to`.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
};

// All that a run takes from outside, apart from the calls that drive it.
struct Host {
  HostDevice& device;
  FileStore& files;
  const FileStore& assets;
};

// The host of the current run.
HostDevice& Device();
FileStore& Files();
const FileStore& Assets();

}  // namespace hexpour
