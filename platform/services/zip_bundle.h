#pragma once

#include <cstdint>

#include "sdk/kernel/level_pack/level_pack_client.h"

struct zip;

namespace hexpour {

// A zip archive in memory. Nothing of it is ever unpacked to disk.
class ZipBundle : public AssetBundle {
 public:
  static constexpr int64_t kMaxEntries = 10000;
  static constexpr size_t kMaxEntryBytes = 1 << 20;
  static constexpr size_t kMaxUnpackedBytes = 64 << 20;

  explicit ZipBundle(std::string bytes);
  ZipBundle(const ZipBundle&) = delete;
  ZipBundle& operator=(const ZipBundle&) = delete;
  ~ZipBundle() override;

  // Reads a few more entries, until all have proved whole and within the limits, or one has not.
  RequestStatus Verify();
  const std::string& Bytes() const { return bytes_; }

  // An entry of that name, with or without the ending ".json".
  std::optional<std::string> LoadText(std::string_view name) const override;

 private:
  std::optional<std::string> Unpack(int64_t index) const;

  const std::string bytes_;
  zip* archive_ = nullptr;
  int64_t verified_ = 0;
  size_t unpackedBytes_ = 0;
};

}  // namespace hexpour
