#pragma once

#include "sdk/analytics/log_parameter.h"
#include "sdk/analytics/tracking_hook.h"
#include "sdk/analytics/user_level.h"
#include "sdk/kernel/core/base_service.h"
#include "sdk/kernel/remote/remote_config_client.h"
#include "sdk/kernel/values/actions.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {

class RemoteConfigController;

// The kit's service over analytics, the crash log and push messages. It also starts the remote configuration.
class FireBaseController : public BaseService, public StoredUserLevel {
 public:
  void ForceInit() override;
  void Register() override;

  static DependencyStatus dependencyStatus();
  static bool DependencyStatusAvailable();
  // The first remote fetch has succeeded.
  static bool FireBaseRemoteReady();
  static void SetFireBaseRemoteReady(bool ready);
  BooleanAction& RemoteConfigReady() const;
  const OptionalText& FirebaseInstanceId() const { return instanceId_; }
  static AnalyticsClient& App() { return *Clients().analytics; }
  // Tries, a few times, to post the typed events that were queued.
  static Routine WaitToLog();

  // While the service is not available, each of these is dropped with an error on the console.
  static void LogEvent(const WireName& eventName);
  static void LogEventName(const std::string& eventName);
  static void LogEvent(const WireName& eventName, const std::string& paramName,
                       const std::string& paramValue);
  static void LogEvent(const WireName& eventName, const std::string& paramName, int paramValue);
  static void LogEvent(const WireName& eventName, const std::string& paramName, float paramValue);
  static void LogEvent(const WireName& eventName, const Parameter& parameter);
  static void LogEvent(const WireName& eventName, const std::vector<Parameter>& parameters);
  static void LogEvent(const WireName& eventName, const std::vector<LogParameter>& parameters);
  static void SetUserProperty(const WireName& property, const std::string& value);
  static void SetScreenView(const std::string& screenName, const std::string& screenClass);
  static void EventEarnVirtualCurrency(const std::string& currency, int amount, const std::string& placement);
  static void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                        const std::string& placement);
  static void EventLevelUp(const std::string& character, int level);
  // Stores the level and the mode in any case.
  static void SetUserLevel(int level, const std::string& mode);
  // Dropped without a word.
  static void LogEvent(const WireName& eventName, const LogParameter& logParameter);

  static void LogCrash(const std::string& message);
  static void LogCrashException(const std::exception& e);

  // Reports revenue under the placement that was last requested for this type of advertisement.
  void LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                          const std::string& precision, const std::string& adType,
                          const std::string& currencyCode) const;
  std::vector<LogParameter> GetAdmobParameter(int step, std::vector<LogParameter> input,
                                              AdTypeLog adType) const;

  bool IsNotificationDisable() const { return disableNoti.BoolValue(); }
  void EnableNotifications();
  void DisableNotification();

  Ref<CustomGetTrackingScript> customTrackingScript;
  // On the first run, hold the kernel until the first remote fetch, for at most `timeWait` seconds.
  bool waitFirstTime = false;
  float timeWait = 4;
  Ref<RemoteConfigController> remoteConfigController;
  std::string DefaultTopic = "game";

 protected:
  // Remote defaults beyond the controller's own.
  virtual ConfigDefaults defaultConfig() const { return {}; }
  virtual void OnRemoteFetched() {}
  virtual void InitializeFirebase();

 private:
  Routine WaitForFirstFetch();
  Routine CheckDependencies();
  void OnFirstFetchEnded();
  Routine FetchInstanceId();
  void ListenForMessages();
  Routine SwitchTopic(bool subscribe);

  PlayerPrefInt firstTime{"first_time_check_remote"};
  PlayerPrefInt disableNoti{"disableNoti"};
  OptionalText instanceId_;
  Pending firstRunWait_;
  bool leavingTopic_ = false;
};

}  // namespace hexpour
