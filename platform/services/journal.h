#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/data/json.h"

namespace hexpour {

// A file of JSON lines, written by a thread of its own so that no frame waits for the disk. When the file is
// full it takes the ending ".old", in place of the one before it, and a new one is begun. A symbolic link in
// the file's place is not followed.
class Journal {
 public:
  static constexpr size_t kDefaultCapacity = 512 * 1024;

  explicit Journal(std::filesystem::path path, size_t capacity = kDefaultCapacity);
  // Writes what is still waiting.
  ~Journal();

  // Adds the entry, with the time of day. It is lost if the disk is a whole file behind, or fails.
  void Add(Json entry);

 private:
  void WriteUntilClosed();
  void Append(std::string_view lines) const;

  const std::filesystem::path path_;
  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string waiting_;
  bool closed_ = false;
  std::thread writer_;
};

}  // namespace hexpour
