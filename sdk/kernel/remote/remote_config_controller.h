#pragma once

#include "engine/run.h"
#include "sdk/kernel/remote/default_remote_database.h"
#include "sdk/kernel/remote/level_tables.h"
#include "sdk/kernel/remote/remote_config_client.h"
#include "sdk/kernel/values/actions.h"

namespace hexpour {

HEXPOUR_ENUM(ConfigFetchStatus, NotStarted, Fetching, Fetched, FetchedFail);

// The side of the remote configuration that needs no client: the default entries and the level tables.
class SharedRemoteConfigController : public Component {
 public:
  using Entries = std::vector<std::shared_ptr<const BaseRemoteConfigDefault>>;

  static ConfigFetchStatus& FetchStatus();
  // A fetch has succeeded in this run.
  static bool& RemoteReady();
  // Ends once that is so, or after this many seconds of game time.
  static Routine WaitForRemoteReady(float longest);
  // Fires once, after the first fetch that succeeds.
  static BooleanAction& OnInitialized();

  const FireBaseDefaultSetting& setting() const { return defaultRemoteDatabase->setting; }

  // Gathered on first use. This component's entries hide the database's.
  const Entries& AllDefaultConfigs();
  const BaseRemoteConfigDefault* GetDefault(RemoteConfigKey key, bool log = true);
  const BaseRemoteConfigDefault* GetDefault(std::string_view key);

  // The level tables are built anew after each successful fetch.
  virtual void ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                  const std::vector<RemoteConfigKey>& stringKeys);
  const IntByLevelCollectionRemote* GetIntCollectionByKey(RemoteConfigKey key) const;
  const StringByLevelCollectionRemote* GetStringCollectionByKey(RemoteConfigKey key) const;
  int GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, int level,
                              const std::string& defaultValue) const;
  // At the player's level.
  int GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const;
  std::string GetValueByLevel(RemoteConfigKey collectionKey, const std::string& defaultValue) const;

  // Raised whenever a fetch ends, however it went.
  BooleanAction Ready;
  std::shared_ptr<DefaultRemoteDatabase> defaultRemoteDatabase = std::make_shared<DefaultRemoteDatabase>();
  std::vector<RemoteConfigDefaultByKey> defaultConfigs;
  std::vector<RemoteConfigDefaultByString> defaultConfigs2;

 protected:
  SharedRemoteConfigController() = default;

 private:
  const BaseRemoteConfigDefault* FindDefault(std::string_view key);

  std::optional<Entries> _allDefaultConfigs;
  std::vector<IntByLevelCollectionRemote> listIntCollection;
  std::vector<StringByLevelCollectionRemote> listStringCollection;
};

// Fetches the remote settings, puts them in force and mirrors them. Read them through RemoteConfigHelper.
class RemoteConfigController : public SharedRemoteConfigController {
 public:
  explicit RemoteConfigController(std::unique_ptr<RemoteConfigClient> client);

  static Ref<RemoteConfigController>& Instance() { return PerRun<Ref<RemoteConfigController>>(); }

  // A fetch has ended, and the client has a value that is not empty, be it only a default.
  static bool RemoteHasValue(std::string_view key);
  static bool RemoteHasValue(RemoteConfigKey key) { return RemoteHasValue(NameOf(key)); }
  // The client's value as it stands.
  static ConfigValue GetValue(std::string_view key);
  static ConfigValue GetValue(RemoteConfigKey key);

  // Gives the client these defaults and those of all entries.
  void SetDefaults(ConfigDefaults injectDict = {});
  void InitRemoteConfig(ConfigDefaults defaultConfig);
  void FetchData(bool first) { FetchDataAsync(first); }
  void FetchDataAsync(bool first);

 private:
  void OnApplicationPause(bool paused) override;
  Routine AwaitFetch(std::unique_ptr<Request> request);
  void FetchComplete(RequestStatus status);
  void Adopt(const ConfigInfo& info);

  std::unique_ptr<RemoteConfigClient> client_;
  // The last stretch of the run in which a pause began a fetch.
  int fetchTime = 0;
};

}  // namespace hexpour
