/*
 * Brings up analytics, remote configuration and push messages in a chain of routines. ForceInit
 * may hold the service back on a first run; Register then starts the dependency check, and its
 * success leads to InitializeFirebase, which starts the remote fetch, the instance id request and
 * the message listener. The dependency status is shared by the static methods and decides whether
 * events are sent or dropped. Topic changes run as their own routine and are guarded by a flag
 * against restarting themselves.
 */
#include "sdk/analytics/analytics_controller.h"

#include "engine/run.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/tracking_helper.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/remote/remote_config_controller.h"

namespace hexpour {
namespace {

constexpr int kFlushTries = 5;
constexpr float kFlushGap = 5;
constexpr float kSettleAfterFetch = 0.1f;

struct ServiceState {
  // Counts as unavailable until the check has finished, so events logged earlier are dropped.
  DependencyStatus dependencies = DependencyStatus::UnavailableOther;
};

}  // namespace

DependencyStatus FireBaseController::dependencyStatus() { return PerRun<ServiceState>().dependencies; }
bool FireBaseController::DependencyStatusAvailable() {
  return dependencyStatus() == DependencyStatus::Available;
}
bool FireBaseController::FireBaseRemoteReady() { return RemoteConfigController::RemoteReady(); }
void FireBaseController::SetFireBaseRemoteReady(bool ready) { RemoteConfigController::RemoteReady() = ready; }

void FireBaseController::ForceInit() {
  BaseService::ForceInit();
  if (firstTime.BoolValue() || !waitFirstTime) return;
  // Stored before the connection is tested, so a first run without internet also uses up the one
  // wait.
  firstTime.SetBoolValue(true);
  if (!Kernel::IsInternetConnection()) return;
  // Takes back the initialized state until WaitForFirstFetch restores it. With timeWait 4 that is
  // after about 4.1 seconds at the latest.
  SetInitialized(false);
  firstRunWait_ = StartRoutine(WaitForFirstFetch());
}

Routine FireBaseController::WaitForFirstFetch() {
  co_await RemoteConfigController::WaitForRemoteReady(timeWait);
  co_await Seconds(kSettleAfterFetch);
  SetInitialized(true);
}

void FireBaseController::Register() {
  // The fetch only begins now, so a first-run wait that ended here would have waited for nothing.
  if (!firstRunWait_.IsPending()) SetInitialized(true);
  // Subscribed before the dependency check starts, because that check leads to the fetch whose end
  // is awaited here.
  if (remoteConfigController)
    RemoteConfigReady().Action().Subscribe(*this, [this](bool) { OnFirstFetchEnded(); });
  StartRoutine(CheckDependencies());
}

BooleanAction& FireBaseController::RemoteConfigReady() const { return remoteConfigController->Ready; }

// The signal's value is ignored by the subscriber, so OnRemoteFetched is scheduled whichever value
// arrives.
void FireBaseController::OnFirstFetchEnded() {
  UIDebugLog::Log("FireBaseController initialized", false, LogType::Service);
  After(RealSeconds(0), [this] { OnRemoteFetched(); });
  RemoteConfigReady().Destroy();
}

Routine FireBaseController::CheckDependencies() {
  DependencyStatus status = dependencyStatus();
  co_await App().CheckDependencies(status);
  // Must be published before InitializeFirebase, whose first events are dropped unless the shared
  // status says Available.
  PerRun<ServiceState>().dependencies = status;
  LogInfo("{}", NameOf(status));
  if (DependencyStatusAvailable()) {
    InitializeFirebase();
  } else {
    LogError("Could not resolve all Fire base dependencies: {}", NameOf(status));
  }
  // Runs after a failed check too.
  co_await WaitToLog();
}

void FireBaseController::InitializeFirebase() {
  App().SetCollectionEnabled(true);
  LogEvent(EventNameEnum::app_loading);
  // The preference shares the event's name and limits my_first_open to one report per
  // installation.
  PlayerPrefInt firstOpenSent{std::string(NameOf(FireBaseDefaultEvent::my_first_open))};
  if (!firstOpenSent.BoolValue()) {
    LogEvent(FireBaseDefaultEvent::my_first_open);
    firstOpenSent.SetBoolValue(true);
  }
  // Opens the gate for revenue reports and for the attribution routines that wait on this flag.
  TavirAnalyticTracker::SetFirebaseReady(true);

  if (remoteConfigController) remoteConfigController->InitRemoteConfig(defaultConfig());
  StartRoutine(FetchInstanceId());
  if (!IsNotificationDisable()) ListenForMessages();
}

Routine FireBaseController::WaitToLog() {
  // Each try comes after its gap, so the queues are tried at about 5, 10, 15, 20 and 25 seconds,
  // ending at the first success.
  for (int tries = 0; tries < kFlushTries; ++tries) {
    co_await Seconds(kFlushGap);
    if (TavirTrackingHelper::TryToPostQueues()) break;
  }
}

Routine FireBaseController::FetchInstanceId() {
  InstallationReply reply;
  co_await App().FetchInstallationId(reply);
  if (reply.id) {
    LogInfo("GetIdAsync completed");
    instanceId_ = reply.id;
    LogInfo("Installations {}", *reply.id);
    co_return;
  }
  // A reply with neither id nor errors means the request was cancelled. In both failures
  // instanceId_ stays empty and revenue is reported without it.
  LogInfo("GetIdAsync{}", reply.errors.empty() ? " canceled." : " encounted an error.");
  for (const auto& [code, text] : reply.errors)
    LogInfo("{}{}", code ? fmt::format("Error code={}: ", *code) : "", text);
}

void FireBaseController::ListenForMessages() {
  MessagingClient& messaging = *Clients().messaging;
  messaging.tokenReceived.Subscribe(*this, [this] {
    LogInfo("Received a registration token");
    // Leaving the topic itself asks for a new token, and must not start over when that arrives.
    if (IsNotificationDisable() && !leavingTopic_) DisableNotification();
  });
  messaging.messageReceived.Subscribe(
      *this, [](const std::string& sender) { LogInfo("Received a new message from: {}", sender); });
  // Comes after both subscriptions, so that no token or message arrives without a handler.
  messaging.Listen();
}

void FireBaseController::EnableNotifications() { StartRoutine(SwitchTopic(true)); }
void FireBaseController::DisableNotification() { StartRoutine(SwitchTopic(false)); }

Routine FireBaseController::SwitchTopic(bool subscribe) {
  disableNoti.SetBoolValue(!subscribe);
  // Set before the token is replaced, since the new token fires the handler in ListenForMessages
  // while the preference already says disabled. Without the flag that handler would start this
  // routine again.
  leavingTopic_ = !subscribe;
  MessagingClient& messaging = *Clients().messaging;
  co_await messaging.DeleteToken();
  LogInfo("FirebaseManager - Deleted Token");
  co_await messaging.RequestToken();
  LogInfo("FirebaseManager - Got New Token");
  if (subscribe) {
    co_await messaging.Subscribe(DefaultTopic);
    LogInfo("FirebaseManager - Subscribed To Topic - {}", DefaultTopic);
  } else {
    co_await messaging.Unsubscribe(DefaultTopic);
    LogInfo("FirebaseManager - UnSubscribed To Topic - {}", DefaultTopic);
    // Cleared only once the topic has been left; a token that arrives later while notifications
    // are disabled starts a new round of leaving.
    leavingTopic_ = false;
  }
}

}  // namespace hexpour
