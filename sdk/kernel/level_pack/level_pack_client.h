#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/kernel/remote/request.h"

namespace hexpour {

// A downloaded set of named texts.
class AssetBundle {
 public:
  virtual ~AssetBundle() = default;

  virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
};

class BundleRequest : public Request {
 public:
  // The result, once the request has completed.
  virtual std::shared_ptr<const AssetBundle> Bundle() const = 0;
};

// The outside service that downloads level packs.
class LevelPackClient {
 public:
  virtual ~LevelPackClient() = default;

  // The cache knows a pack by the hash of its id alone, so a changed pack needs a new id.
  virtual std::unique_ptr<BundleRequest> Get(const std::string& url, const std::string& id) = 0;
};

}  // namespace hexpour
