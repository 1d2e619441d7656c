/*
 * Passes lines from the callers of Add to one writer thread through the buffer `waiting_`, which
 * the mutex guards together with `closed_`. The writer takes the whole buffer at once and writes
 * it with the lock released, so Add does not wait for the disk.
 */
#include "platform/services/journal.h"

#include <utility>

#include "engine/device/host.h"
#include "platform/desktop/disk_store.h"

namespace hexpour {

Journal::Journal(std::filesystem::path path, size_t capacity)
    : path_(std::move(path)), capacity_(capacity), writer_([this] { WriteUntilClosed(); }) {}

Journal::~Journal() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void Journal::Add(Json entry) {
  entry.Set("time_ms", int64_t{Device().UtcNow().time_since_epoch().count()});
  // The text is made before the lock is taken, which keeps the locked part short.
  const std::string line = entry.Dump() + '\n';
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.size() + line.size() <= capacity_) waiting_ += line;
  }
  wake_.notify_one();
}

void Journal::WriteUntilClosed() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
    // The wait ends with an empty buffer only after closing, so lines added before that are still
    // written.
    if (waiting_.empty()) return;
    const std::string lines = std::exchange(waiting_, {});
    lock.unlock();
    Append(lines);
    lock.lock();
  }
}

void Journal::Append(std::string_view lines) const {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  const auto size = std::filesystem::file_size(path_, error);
  // With a capacity of 524288, a file of 524000 bytes and 400 new ones make 524400, so the file is
  // renamed first. A file that does not exist yet sets `error` and skips this.
  if (!error && size + lines.size() > capacity_) {
    std::filesystem::rename(path_, path_.string() + ".old", error);
    if (error) return;
  }
  try {
    AppendToFile(path_, lines);
  } catch (const FileError&) {
    // The lines are lost, as on a full disk.
  }
}

}  // namespace hexpour
