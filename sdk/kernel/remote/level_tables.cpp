#include "sdk/kernel/remote/level_tables.h"

#include "sdk/analytics/analytics_controller.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_range.h"

namespace hexpour {
namespace {

// A table whose text is malformed has no entries.
template <class T>
ByLevelCollectionRemote<T> LoadTable(RemoteConfigKey key) {
  ByLevelCollectionRemote<T> table;
  table.key = key;
  const std::string text = table.GetString();
  try {
    if (!text.empty()) table.data = FromJson<ByLevelCollection<T>>(Json::Parse(text)).data;
    if constexpr (std::is_same_v<T, int>) {
      for (auto& entry : table.data)
        entry.value = static_cast<int>(InRemoteRange(table.GetKey(), int64_t{entry.value}));
    }
  } catch (const JsonError& error) {
    FireBaseController::LogCrashException(error);
    LogError("{}", error.what());
    LogError("{}:{}", table.GetKey(), text);
  }
  return table;
}

template <class T>
std::vector<ByLevelCollectionRemote<T>> LoadTables(const std::vector<RemoteConfigKey>& keys) {
  std::vector<ByLevelCollectionRemote<T>> tables;
  for (const RemoteConfigKey key : keys) tables.push_back(LoadTable<T>(key));
  return tables;
}

template <class Table>
const Table* FindTable(const std::vector<Table>& tables, RemoteConfigKey key) {
  const auto found = std::ranges::find(tables, key, &Table::key);
  return found == tables.end() ? nullptr : &*found;
}

}  // namespace

void SharedRemoteConfigController::ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                                      const std::vector<RemoteConfigKey>& stringKeys) {
  listIntCollection = LoadTables<int>(intKeys);
  listStringCollection = LoadTables<std::string>(stringKeys);
}

const IntByLevelCollectionRemote* SharedRemoteConfigController::GetIntCollectionByKey(
    RemoteConfigKey key) const {
  return FindTable(listIntCollection, key);
}

const StringByLevelCollectionRemote* SharedRemoteConfigController::GetStringCollectionByKey(
    RemoteConfigKey key) const {
  return FindTable(listStringCollection, key);
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                  int defaultValue) const {
  const auto* table = GetIntCollectionByKey(collectionKey);
  return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                          const std::string& defaultValue) const {
  const auto* table = GetStringCollectionByKey(collectionKey);
  return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const {
  return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey,
                                                          const std::string& defaultValue) const {
  return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), defaultValue);
}

void JsonSampleCreator::LogTimeGap() const {
  LogInfo("{}", ToJson(interstitialTimeGapByLevel).Dump());
  LogInfo("{}", ToJson(rewardedAdIdByLevel).Dump());
}

}  // namespace hexpour
