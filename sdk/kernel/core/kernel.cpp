/*
 * Brings the kit up in stages and reports when it is usable. Awake fills the tables of settings
 * and services and starts the readiness poll; Start measures the device and schedules the
 * registration of services. The poll ends when the services are initialised or the wait runs out,
 * and then OnKernelLoaded tells the listeners and hooks. The tables and the ready flag live in
 * KernelState, where the static methods reach them without an instance.
 */
#include "sdk/kernel/core/kernel.h"

#include "engine/core/type_name.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/kernel/core/kernel_state.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/remote/remote_config_controller.h"

namespace hexpour {
namespace {

constexpr float kRegistrationDelay = 1;
// The wait for the services is counted in periods of this many seconds.
constexpr float kPeriod = 5;
// With periods of 5 seconds, a service that holds things up is first logged after about 15
// seconds, and the wait ends after about 30.
constexpr int kFirstLoggedPeriod = 3;
constexpr int kLastPeriod = 6;
constexpr float kConsentPollGap = 0.1f;

DeviceSegment SegmentOf(int gigabytes) {
  if (gigabytes <= 2) return DeviceSegment::low_end;
  if (gigabytes <= 4) return DeviceSegment::mid_range_low;
  return gigabytes <= 6 ? DeviceSegment::mid_range_high : DeviceSegment::high_end;
}

template <class Hook>
void RunHooks(const Node& node) {
  for (Hook* hook : node.GetInChildren<Hook>()) {
    // The search also returns hooks from nodes below, which must not run here.
    if (&hook->GetNode() == &node) hook->Register();
  }
}

}  // namespace

Ref<Kernel>& Kernel::kernel() { return KernelState::Get().kernel; }
bool Kernel::IsReady() { return KernelState::Get()._ready; }
BaseAction<>& Kernel::KernelLoaded() { return KernelState::Get().KernelLoaded; }
int Kernel::ram() { return KernelState::Get().ram; }
DeviceSegment Kernel::segment() { return KernelState::Get().segment; }

std::shared_ptr<ILogParameterValueRetriever>& Kernel::ParameterValueRetriever() {
  return KernelState::Get().ParameterValueRetriever;
}

void Kernel::Awake() {
  if (kernel()) throw std::logic_error("a run has one kernel");
  kernel() = this;
  RunHooks<OnServiceLoadingScript>(*this);
  RegisterDatabases();
  RegisterRemoteDatabases();
  Signal<bool>& fetched = RemoteConfigController::OnInitialized().Action();
  // The remote copies were registered just above, perhaps before the remote settings arrived. In
  // that case they are registered again after the fetch.
  if (!FireBaseController::FireBaseRemoteReady())
    fetched.Subscribe(*this, [this](bool) { RegisterRemoteDatabases(); });
  fetched.Subscribe(*this, [this](bool finish) { OnFireBaseInitialized(finish); });
  FindServices();
  LoadParameterValueRetriever();
  StartRoutine(PollReadiness());
}

void Kernel::Start() {
  // Whole thousands, rounded down: 3900 megabytes give 3, which SegmentOf puts in mid_range_low.
  KernelState::Get().ram = Device().MemoryMegabytes() / 1000;
  KernelState::Get().segment = SegmentOf(ram());
  // Readiness doesn't wait for this. A service whose ForceInit marks it initialised, as the
  // default does, counts as ready before its Register has run.
  After(kRegistrationDelay, [this] { RegisterServices(); });
}

void Kernel::RegisterServices() {
  for (const auto& entry : KernelState::Get().Services) entry.service->CheckRegister();
  // If this one is also among the services, its own flag keeps Register from running twice.
  if (fireBase) fireBase->CheckRegister();
}

Routine Kernel::PollReadiness() {
  // A reference into the shared state, so IsReady sees each change at once.
  bool& ready = KernelState::Get()._ready;
  ready = false;
  float waited = 0;
  for (int periods = 0; !ready;) {
    co_await NextFrame();
    ready = CheckReady(false, false);
    waited += Time().Delta();
    if (ready || waited <= kPeriod) continue;
    waited = 0;
    if (++periods >= kFirstLoggedPeriod) CheckReady(true, false);
    if (periods < kLastPeriod) continue;
    CheckReady(true, true);
    LogError("time out CheckService ready");
    // The time-out counts as ready, so that a stuck service can't hold the game back for good.
    // _timeOut remembers it for CheckConsent.
    _timeOut = ready = true;
  }
  LogInfo("[tavir check iron source] - Kernel is ready!!");
  OnKernelLoaded();
}

// Stops at the first service that isn't initialised, so one call names at most one. With no
// services the answer is true.
bool Kernel::CheckReady(bool log, bool logFirebase) {
  for (const auto& [key, service] : KernelState::Get().Services) {
    const std::string name = TypeName(key);
    if (service->Initialized()) {
      LogInfo("[tavir check iron source] - {} is ready", name);
      continue;
    }
    if (log) UIDebugLog::Log(fmt::format("hexpour::{0} is not ready {0}", name), false, LogType::Service);
    if (logFirebase) FireBaseController::LogEvent("service_not_ready", "name", name);
    return false;
  }
  return true;
}

void Kernel::OnKernelLoaded() {
  KernelLoaded().Action().Raise();
  KernelLoaded().Destroy();
  RunHooks<OnServiceLoadedScript>(*this);
  if (autoCheckInternet) CheckConnectInternet();
  UIDebugLog::Log("Kernel loaded!", false, LogType::Service);
}

void Kernel::CheckConsent() {
  if (_timeOut) StartRoutine(WaitForConsent());
}

Routine Kernel::WaitForConsent() {
  bool& ready = KernelState::Get()._ready;
  // Readiness is withdrawn for at least one gap, even if the services are initialised by now.
  // OnKernelLoaded is not called again when it returns.
  for (ready = false; !ready; ready = CheckReady(false, false)) co_await Seconds(kConsentPollGap);
}

}  // namespace hexpour
