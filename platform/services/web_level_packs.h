#pragma once

#include "sdk/kernel/level_pack/level_pack_client.h"

namespace hexpour {

// Level packs as zip archives of JSON texts. The last one that proved whole is cached in the data folder.
class WebLevelPacks : public LevelPackClient {
 public:
  static constexpr size_t kMaxBytes = 4 << 20;

  // Addresses come from the remote settings: allow files only if those come from this machine too.
  explicit WebLevelPacks(bool allowFiles) : allowFiles_(allowFiles) {}

  std::unique_ptr<BundleRequest> Get(const std::string& url, const std::string& id) override;

 private:
  bool allowFiles_;
};

}  // namespace hexpour
