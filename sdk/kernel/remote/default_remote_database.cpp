#include "sdk/kernel/remote/default_remote_database.h"

#include "sdk/kernel/values/extensions.h"

namespace hexpour {

bool HasEntry(const std::vector<RemoteConfigDefaultByKey>& entries, RemoteConfigKey key) {
  return std::ranges::count(entries, key, &RemoteConfigDefaultByKey::key) > 0;
}

void DefaultRemoteDatabase::Copy() {
  if (!other) return;
  for (const RemoteConfigDefaultByKey& entry : other->defaultConfigs) {
    if (!HasEntry(defaultConfigs, entry.key)) defaultConfigs.push_back(entry);
  }
}

void DefaultRemoteDatabase::Log() const {
  LogInfo("{}", VarnelSerializationExtensions::ToString(setting.LogPaidAd().Value()));
}

}  // namespace hexpour
