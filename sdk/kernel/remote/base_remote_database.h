#pragma once

#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {

HEXPOUR_ENUM(RemoteConfigDatabaseKey, game_setting, shop_database, level_database);

// Overrides the asset T, a record, with a copy whose fields a remote JSON text overwrites. The text is kept,
// so that the next run has the copy before its own fetch.
template <std::derived_from<ConfigurationAsset> T>
class BaseRemoteDatabase : public BaseRemoteDatabaseScript {
 public:
  const std::shared_ptr<T>& RemoteDatabase() const { return remoteDatabase_; }

  const std::type_info& GetDatabaseType() const override { return typeid(T); }
  std::shared_ptr<ConfigurationAsset> GetDatabase() const override { return remoteDatabase_; }
  void Clear() override { Stored().Clear(); }

  void Register(std::shared_ptr<ConfigurationAsset> origin) override {
    const ConfigurationAsset& asset = *origin;
    if (typeid(asset) == typeid(T)) _originDatabase = std::static_pointer_cast<T>(origin);
  }

  void LoadRemote() override {
    const std::string_view key = NameOf(remoteKey);
    if (RemoteConfigController::RemoteReady() && !RemoteConfigController::RemoteHasValue(key)) {
      Clear();
    } else if (RemoteConfigController::RemoteReady()) {
      const std::string text = RemoteConfigHelper::GetValueString(key);
      if (remoteDatabase_ && text == Stored().Value()) return;
      Stored().SetValue(text);
    }
    Rebuild();
  }

  RemoteConfigDatabaseKey remoteKey = RemoteConfigDatabaseKey::game_setting;

 private:
  PlayerPrefString Stored() const { return {std::string(NameOf(remoteKey)), ""}; }

  void Rebuild() {
    remoteDatabase_ = Stored().Exist() && _originDatabase ? std::make_shared<T>(*_originDatabase) : nullptr;
    try {
      if (remoteDatabase_) FromJson(Json::Parse(Stored().Value()), *remoteDatabase_);
    } catch (const JsonError&) {
      // The copy stays as far as it got.
    }
  }

  std::shared_ptr<T> remoteDatabase_, _originDatabase;
};

}  // namespace hexpour
