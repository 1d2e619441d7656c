#pragma once

#include <filesystem>

#include "engine/device/host.h"

namespace hexpour {

// A folder on disk. A path that would lead out of it is refused.
class DiskStore : public FileStore {
 public:
  explicit DiskStore(std::filesystem::path root) : root_(std::move(root)) {}

  std::string Root() const override { return root_.string(); }
  bool Exists(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  void Rename(std::string_view from, std::string_view to) override;

 private:
  std::filesystem::path Locate(std::string_view path) const;

  std::filesystem::path root_;
};

// The folder of saved files, made if it is missing and held against other copies of the game for as long as
// this object lives. The system lets go of it if the process dies.
class DataFolder : public DiskStore {
 public:
  explicit DataFolder(const std::filesystem::path& root);
  ~DataFolder() override;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  int lock_;
};

// Reads a regular file of at most 16 MiB, and never waits for a pipe or a device. Throws FileError.
std::string ReadFile(const std::filesystem::path& path);
// Adds to the end of a regular file, made if it is missing; a symbolic link in its place is refused, as the
// saved files refuse one. Throws FileError.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace hexpour
