#include "platform/desktop/disk_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace hexpour {
namespace {

namespace fs = std::filesystem;

// Far beyond the largest file that the game writes or ships (a level pack is at most 4 MiB, a font under
// 1 MiB), and yet small enough to hold at once.
constexpr size_t kLargestFile = 16 << 20;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
  throw FileError(
      fmt::format("cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)));
}

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), file_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
    if (file_ < 0) Fail("open", path_);
  }
  ~OpenFile() {
    if (file_ >= 0) close(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // A folder, a pipe or a device is refused, and so is a file that is, or grows while it is read, past
  // kLargestFile.
  std::string ReadAll() {
    RequireRegular("read");
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file_, block, sizeof block))) {
      if (count < 0) Fail("read", path_);
      bytes.append(block, count);
      if (bytes.size() > kLargestFile) RefuseAsTooLarge("read");
    }
    return bytes;
  }

  void RequireRegular(std::string_view verb) {
    struct stat status {};
    if (fstat(file_, &status) != 0) Fail(verb, path_);
    if (S_ISDIR(status.st_mode)) Refuse(verb, "it is a folder");
    if (!S_ISREG(status.st_mode)) Refuse(verb, "it is not a regular file");
    if (std::cmp_greater(status.st_size, kLargestFile)) RefuseAsTooLarge(verb);
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(file_, bytes.data(), bytes.size()));
      if (count < 0) Fail("write", path_);
      bytes.remove_prefix(count);
    }
  }

  // Some file systems cannot sync a folder, and say so with EINVAL.
  void Sync() {
    if (fsync(file_) != 0 && errno != EINVAL) Fail("sync", path_);
  }

  [[noreturn]] void Refuse(std::string_view verb, std::string_view reason) const {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path_.string(), reason));
  }
  [[noreturn]] void RefuseAsTooLarge(std::string_view verb) const {
    Refuse(verb, fmt::format("it is larger than {} MiB", kLargestFile >> 20));
  }

  bool IsLockedElsewhere() { return flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }
  int Release() { return std::exchange(file_, -1); }

 private:
  fs::path path_;
  int file_;
};

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("make the folder", folder, error.value());
}

// The new name outlasts a power cut only once its folder is synced.
void Replace(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail(fmt::format("move {} to", from.string()), to);
  OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

int Lock(const fs::path& root) {
  MakeFolder(root);
  OpenFile folder(root, O_RDONLY | O_DIRECTORY);
  if (folder.IsLockedElsewhere()) {
    throw FileError(fmt::format("another running copy holds the data folder {}", root.string()));
  }
  return folder.Release();
}

bool StaysInside(const fs::path& path) { return path.is_relative() && std::ranges::count(path, "..") == 0; }

}  // namespace

// A pipe opens at once without waiting for a writer, and a terminal does not become the game's.
std::string ReadFile(const fs::path& path) {
  return OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY).ReadAll();
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  file.RequireRegular("append to");
  file.WriteAll(bytes);
}

fs::path DiskStore::Locate(std::string_view path) const {
  if (!StaysInside(path)) throw FileError(fmt::format("{} lies outside {}", path, Root()));
  return root_ / path;
}

bool DiskStore::Exists(std::string_view path) const {
  std::error_code error;
  return StaysInside(path) && fs::exists(root_ / path, error);
}

std::string DiskStore::Read(std::string_view path) const { return ReadFile(Locate(path)); }

void DiskStore::Write(std::string_view path, std::string_view bytes) {
  const fs::path target = Locate(path);
  const fs::path draft = target.string() + ".tmp";
  MakeFolder(target.parent_path());
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    file.WriteAll(bytes);
    file.Sync();
    Replace(draft, target);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
}

void DiskStore::Rename(std::string_view from, std::string_view to) { Replace(Locate(from), Locate(to)); }

DataFolder::DataFolder(const fs::path& root) : DiskStore(root), lock_(Lock(root)) {}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace hexpour
