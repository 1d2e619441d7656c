#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace hexpour {

// The base of the records of settings that the kernel keeps by type.
struct ConfigurationAsset {
  virtual ~ConfigurationAsset() = default;
};

// Holds the remote copy that takes the place of one registered asset.
class BaseRemoteDatabaseScript : public Component {
 public:
  virtual const std::type_info& GetDatabaseType() const = 0;
  // None while there is no remote copy.
  virtual std::shared_ptr<ConfigurationAsset> GetDatabase() const = 0;
  virtual void Clear() = 0;
  virtual void LoadRemote() = 0;
  virtual void Register(std::shared_ptr<ConfigurationAsset> origin) = 0;
};

}  // namespace hexpour
