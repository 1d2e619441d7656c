/*
 * Runs the fetch cycle of the remote settings: the defaults go to the client, a routine waits for
 * the request, and a successful fetch is activated, announced, copied into the preferences and
 * turned into level tables. InitRemoteConfig starts the cycle, and later pauses can repeat it. The
 * fetch status set here decides whether readers get the client's values or the mirrored ones, so
 * it must be set before the mirrors are written.
 */
#include "sdk/kernel/remote/remote_config_controller.h"

#include <fmt/chrono.h>

#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/attribution_controller.h"

namespace hexpour {
namespace {

// A pause fetches again at most once in each stretch of this many seconds, and never in the first.
constexpr double kRefetchStretch = 300;

bool FetchHasEnded() {
  const ConfigFetchStatus status = RemoteConfigController::FetchStatus();
  return status == ConfigFetchStatus::Fetched || status == ConfigFetchStatus::FetchedFail;
}

std::string Stamp(UtcTime time) {
  return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

RemoteConfigController::RemoteConfigController(std::unique_ptr<RemoteConfigClient> client)
    : client_(std::move(client)) {
  Instance() = this;
}

bool RemoteConfigController::RemoteHasValue(std::string_view key) {
  return FetchHasEnded() && !GetValue(key).StringValue().empty();
}

ConfigValue RemoteConfigController::GetValue(std::string_view key) {
  return Instance() ? Instance()->client_->GetValue(key) : ConfigValue();
}

ConfigValue RemoteConfigController::GetValue(RemoteConfigKey key) {
  if (!FetchHasEnded()) LogError("don't call if not initialized'");
  return GetValue(NameOf(key));
}

// emplace keeps what is already there: an injected value goes before an entry's, and an earlier
// entry before a later one with the same key. The loser is only logged.
void RemoteConfigController::SetDefaults(ConfigDefaults injectDict) {
  const Entries& entries = AllDefaultConfigs();
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string key = entries[i]->GetKey();
    const std::optional<Json> value = entries[i]->ClientValue();
    if (!value) {
      LogError("the default of {} cannot be a remote value", key);
    } else if (!injectDict.emplace(key, *value).second) {
      LogError("duplicate key {} at {}", key, i);
    }
  }
  client_->SetDefaults(std::move(injectDict));
}

void RemoteConfigController::InitRemoteConfig(ConfigDefaults defaultConfig) {
  SetDefaults(std::move(defaultConfig));
  FetchDataAsync(true);
}

void RemoteConfigController::FetchDataAsync(bool first) {
  // Only a first fetch resets the status. During a later one it stays as it was, so readers who
  // had the client's values keep them instead of dropping back to the mirrors.
  if (first) FetchStatus() = ConfigFetchStatus::Fetching;
  StartRoutine(AwaitFetch(client_->Fetch()));
}

void RemoteConfigController::OnApplicationPause(bool paused) {
  // A pause at 299 seconds gives 0 and is ignored; one at 590 gives 1 and fetches; one at 610
  // gives 2 and fetches again, though only 20 seconds have passed.
  const int stretch = static_cast<int>(Time().RealNow() / kRefetchStretch);
  if (!paused || stretch <= fetchTime) return;
  fetchTime = stretch;
  FetchDataAsync(!RemoteReady());
}

Routine RemoteConfigController::AwaitFetch(std::unique_ptr<Request> request) {
  // The routine owns the request for the whole wait, since destroying it would abandon the work.
  co_await EndOf(*request);
  FetchComplete(request->Poll());
}

void RemoteConfigController::FetchComplete(RequestStatus status) {
  if (status == RequestStatus::Canceled) {
    LogInfo("Fetch canceled.");
  } else if (status == RequestStatus::Faulted) {
    LogInfo("Fetch encountered an error.");
    FetchStatus() = ConfigFetchStatus::FetchedFail;
  } else {
    LogInfo("Fetch completed successfully!");
    FetchStatus() = ConfigFetchStatus::Fetched;
  }

  const ConfigInfo info = client_->Info();
  if (info.status == LastFetchStatus::Success) {
    Adopt(info);
  } else if (info.status == LastFetchStatus::Pending) {
    LogInfo("Latest Fetch call still pending.");
  } else if (info.reason == FetchFailureReason::Throttled) {
    LogInfo("Fetch throttled until {}", Stamp(info.throttledEndTime));
  } else if (info.reason == FetchFailureReason::Error) {
    LogInfo("Fetch failed for unknown reason");
  }

  Ready.Action().Raise(true);
  AppFlyerController::SendEvent("LaunchApp");
  FireBaseController::LogEvent(EventNameEnum::app_loading);
}

void RemoteConfigController::Adopt(const ConfigInfo& info) {
  // Activation comes first, so that the listeners and the mirrors below find the new values in
  // force.
  client_->Activate();
  RemoteReady() = true;
  OnInitialized().Action().Raise(true);
  OnInitialized().Destroy();
  for (const auto& entry : AllDefaultConfigs()) entry->SavePlayerPref();
  LogInfo("Remote data loaded and ready (last fetch time {}).", Stamp(info.fetchTime));
  if (!defaultRemoteDatabase) return;
  ResolveDataByLevel(defaultRemoteDatabase->listIntCollectionKeys,
                     defaultRemoteDatabase->listStringCollectionKeys);
}

}  // namespace hexpour
