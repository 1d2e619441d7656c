/*
 * Holds the fetch state of the run and the lookup of default entries. The lists of this component
 * and of its database are merged once into a cached list, which both GetDefault overloads search
 * from the front, so the order of merging decides which entry wins.
 */
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/remote/remote_config_controller.h"

namespace hexpour {
namespace {

struct FetchState {
  ConfigFetchStatus status = ConfigFetchStatus::NotStarted;
  bool remoteReady = false;
  BooleanAction onInitialized;
};

}  // namespace

ConfigFetchStatus& SharedRemoteConfigController::FetchStatus() { return PerRun<FetchState>().status; }
bool& SharedRemoteConfigController::RemoteReady() { return PerRun<FetchState>().remoteReady; }
BooleanAction& SharedRemoteConfigController::OnInitialized() { return PerRun<FetchState>().onInitialized; }

// Ends without a word when the time runs out, so a caller must look at RemoteReady to know which
// it was. If the data is ready already, it does not wait a frame.
Routine SharedRemoteConfigController::WaitForRemoteReady(float longest) {
  const double deadline = Time().Now() + longest;
  while (!RemoteReady() && Time().Now() < deadline) co_await NextFrame();
}

// The entries are copied, and the list is never rebuilt: fill the source lists before the first
// call, since later changes to them do not show here.
const SharedRemoteConfigController::Entries& SharedRemoteConfigController::AllDefaultConfigs() {
  if (_allDefaultConfigs) return *_allDefaultConfigs;
  Entries& all = _allDefaultConfigs.emplace();
  const auto add = [&all]<class Entry>(const Entry& entry) { all.push_back(std::make_shared<Entry>(entry)); };
  std::ranges::for_each(defaultConfigs, add);
  if (defaultRemoteDatabase) {
    for (const auto& entry : defaultRemoteDatabase->defaultConfigs) {
      if (!HasEntry(defaultConfigs, entry.key)) add(entry);
    }
  }
  for (const auto& entry : defaultConfigs2) {
    // Leaves out an entry made from null, which has no text to give the client.
    if (entry.dataType != DataType::Json || entry.jsonTextAsset) add(entry);
  }
  return all;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::FindDefault(std::string_view key) {
  for (const auto& entry : AllDefaultConfigs()) {
    if (entry->GetKey() == key) return entry.get();
  }
  return nullptr;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) {
  const BaseRemoteConfigDefault* entry = FindDefault(NameOf(key));
  if (!entry && log) {
    UIDebugLog::LogWarning(fmt::format("not found remote config {}(so it  also cannot  receive playerpref "
                                       "value from remote, please set it)",
                                       NameOf(key)),
                           false, LogType::Service);
  }
  return entry;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(std::string_view key) {
  if (const BaseRemoteConfigDefault* entry = FindDefault(key)) return entry;
  // Finds the entries that the merged list left out, so that a key declared with null is not
  // reported as missing.
  const auto leftOut = std::ranges::find(defaultConfigs2, key, &RemoteConfigDefaultByString::key);
  if (leftOut != defaultConfigs2.end()) return &*leftOut;
  UIDebugLog::LogError(fmt::format("not found remote config {}", key), false, LogType::Service);
  return nullptr;
}

}  // namespace hexpour
