#pragma once

#include <memory>
#include <vector>

#include "engine/data/enumeration.h"
#include "sdk/analytics/log_parameter.h"
#include "sdk/kernel/core/base_service.h"
#include "sdk/kernel/core/database.h"
#include "sdk/kernel/values/actions.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {

class FireBaseController;
class ILogParameterValueRetriever;

HEXPOUR_ENUM(DeviceSegment, low_end, mid_range_low, mid_range_high, high_end);

// Hooks on the kernel's own node: one runs as the kernel wakes, the other once it has loaded.
class OnServiceLoadingScript : public Component {
 public:
  virtual void Register() = 0;
};

class OnServiceLoadedScript : public Component {
 public:
  virtual void Register() = 0;
};

// Starts the services on and below its node, keeps them by type, and tells the game when they are ready.
// Build that node under a Construction, so that the services are there when the kernel wakes.
class Kernel : public Component {
 public:
  static Ref<Kernel>& kernel();
  // Every service is initialised, or the kernel has given up waiting.
  static bool IsReady();
  // Fires once.
  static BaseAction<>& KernelLoaded();
  // Whether every service is initialised. The first that is not may be logged and reported to analytics.
  static bool CheckReady(bool log, bool logFirebase);
  // After a time-out, takes readiness back until the services really are ready.
  void CheckConsent();

  // The service registered under T, else ResolveDirty's.
  template <class T>
  static T* Resolve() {
    T* exact = dynamic_cast<T*>(FindService(typeid(T), /*orBase=*/false));
    return exact ? exact : ResolveDirty<T>();
  }

  // The first service registered under T or a base of T, provided that it is a T.
  template <class T>
  static T* ResolveDirty() {
    return dynamic_cast<T*>(FindService(typeid(T), /*orBase=*/true));
  }

  // The remote copy of the asset, else the registered one, else none.
  template <class T>
  static std::shared_ptr<T> GetDatabase() {
    return std::dynamic_pointer_cast<T>(DatabaseOf(typeid(T)));
  }

  template <class T>
  std::shared_ptr<T> FindDatabase() const {
    for (const auto& database : databases) {
      if (auto found = std::dynamic_pointer_cast<T>(database)) return found;
    }
    return nullptr;
  }

  // Gigabytes of memory and the class of device that they make, known once the kernel has started.
  static int ram();
  static DeviceSegment segment();

  // Where analytics events get the current level and mode.
  static std::shared_ptr<ILogParameterValueRetriever>& ParameterValueRetriever();

  // The internet watch. A check that fails raises the signal and rests until WaitCheckInternet is called.
  static bool IsInternetConnection();
  static Signal<>& OnInternetDisconnected();
  static void StartCheckConnectInternet() { kernel()->CheckConnectInternet(); }
  void CheckConnectInternet();
  void WaitCheckInternet();

  // Shortcuts to the analytics and attribution services.
  static void LogFirebase(EventNameEnum e);
  static void LogFirebase(EventNameEnum e, const std::vector<LogParameter>& logs);
  // Only text parameters keep their values.
  static void LogAppFlyer(EventNameEnumForAf e, const std::vector<LogParameter>& logs = {});
  static void LogInterstitial(const std::string& placementName, std::vector<LogParameter> logs = {});
  static void LogStartVideo(const std::string& placementName);
  static void LogShowVideo(const std::string& placementName);
  // A negative index stands for the tutorial as a whole.
  static void LogStartTutorial(int tutIndex);
  static void LogFinishTutorial(int tutIndex);

  // Each opens an on-screen console: that of the analytics events, and that of the kit's log.
  void AddOnScreenDebugLog() const { RunIfSet(onScreenDebugLog); }
  void AddOnScreenDebugLog2() const { RunIfSet(onScreenDebugLog2); }

  Ref<FireBaseController> fireBase;
  // The consoles lie above the kit, so the application says how they are opened.
  Action onScreenDebugLog, onScreenDebugLog2;
  std::vector<std::shared_ptr<ConfigurationAsset>> databases;
  std::vector<Ref<BaseRemoteDatabaseScript>> remoteDatabases;
  bool autoCheckInternet = false;
  // Carries the component that is the ILogParameterValueRetriever.
  Ref<Node> parameterValueRetriever;

 protected:
  void Awake() override;
  virtual void LoadParameterValueRetriever();
  virtual void OnUpdateRemote(const std::type_info& /*type*/) {}
  virtual void OnKernelLoaded();

 private:
  static BaseService* FindService(const std::type_info& type, bool orBase);
  static std::shared_ptr<ConfigurationAsset> DatabaseOf(const std::type_info& type);

  void Start() override;
  void Update() override;
  void OnFireBaseInitialized(bool finish);
  void RegisterDatabases();
  void RegisterRemoteDatabases();
  void FindServices();
  void RegisterServices();
  Routine PollReadiness();
  Routine WaitForConsent();

  // The frame time, smoothed.
  float _deltaTime = 0;
  PlayerPrefInt _logSystemState{"logSystemState"};
  bool _timeOut = false;
  Pending waitCheckInternet;
};

}  // namespace hexpour
