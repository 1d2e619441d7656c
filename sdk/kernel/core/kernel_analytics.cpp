/*
 * Holds the kernel's reporting: the source of the current level and mode, the device properties,
 * the frame rate statistics and the shortcuts for advertisement and tutorial events. Awake calls
 * LoadParameterValueRetriever, which sets a retriever in either case; LogInterstitial relies on
 * that and uses it without a null test. The shortcuts differ in which of the two services they
 * reach.
 */
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/attribution_controller.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kFramesBetweenStatistics = 18000;
constexpr int kFrameRateStep = 3;

// Asks a component of the scene, through a checked handle.
class SceneRetriever : public ILogParameterValueRetriever {
 public:
  explicit SceneRetriever(Component& source) : source_(source) {}

  int LevelDisplay() const override { return Source().LevelDisplay(); }
  std::string Mode() const override { return Source().Mode(); }

 private:
  const ILogParameterValueRetriever& Source() const {
    // The cast throws if the component is not a retriever. LoadParameterValueRetriever keeps to
    // this by passing a component that it found through that interface.
    return dynamic_cast<ILogParameterValueRetriever&>(*source_);
  }

  Ref<Component> source_;
};

// Index 2 gives "start_tutorial_2", for analytics alone. A negative index sends the bare name to
// both services.
void LogTutorial(const char* event, int tutIndex) {
  if (tutIndex >= 0) return FireBaseController::LogEvent(fmt::format("{}_{}", event, tutIndex));
  FireBaseController::LogEvent(event);
  AppFlyerController::SendEvent(event);
}

}  // namespace

void Kernel::LoadParameterValueRetriever() {
  if (auto* found =
          parameterValueRetriever ? parameterValueRetriever->Get<ILogParameterValueRetriever>() : nullptr) {
    ParameterValueRetriever() = std::make_shared<SceneRetriever>(dynamic_cast<Component&>(*found));
    return;
  }
  ParameterValueRetriever() = std::make_shared<DummyLogParameterValueRetriever>();
  LogInfo("current game doesn't have CustomParameterRetriever'");
}

void Kernel::OnFireBaseInitialized(bool finish) {
  // The flag is a stored preference, so once the properties have been sent, later runs skip them.
  // A failed fetch leaves it unset, and a later success can still send them.
  if (!finish || _logSystemState.BoolValue()) return;
  _logSystemState.SetValue(1);
  FireBaseController::SetUserProperty("system_memory", std::to_string(ram()));
  FireBaseController::SetUserProperty("device_segment", std::string(NameOf(segment())));
}

void Kernel::Update() {
  // Moves a tenth of the way to the newest frame time, so one slow frame counts for little: from
  // 0.020, a frame of 0.030 gives 0.021.
  _deltaTime += (Time().RealDelta() - _deltaTime) * kFrameTimeSmoothing;
  // At 60 frames a second, 18000 frames are five minutes. The last test protects the division
  // below.
  if (Time().FrameCount() % kFramesBetweenStatistics != 0 || !IsReady() || _deltaTime <= 0) return;
  // Rounds down to a multiple of 3, which keeps the number of distinct values small: 0.017 gives
  // 58, then 57.
  const int rate = static_cast<int>(1 / _deltaTime) / kFrameRateStep * kFrameRateStep;
  FireBaseController::LogEvent("statistics", "fps_value", std::to_string(rate));
}

void Kernel::LogFirebase(EventNameEnum e) { FireBaseController::LogEvent(e); }

void Kernel::LogFirebase(EventNameEnum e, const std::vector<LogParameter>& logs) {
  FireBaseController::LogEvent(e, logs);
}

void Kernel::LogAppFlyer(EventNameEnumForAf e, const std::vector<LogParameter>& logs) {
  AppFlyerController::SendEvent(e, ValuesByKey(logs, &LogParameter::stringValue));
}

// The list is taken by value, so the additions don't reach the caller. The order matters: the
// advertisement type is added after the analytics call, and so goes to attribution alone.
// Attribution gets two events, af_ad_view with the list and show_interstitial without parameters.
void Kernel::LogInterstitial(const std::string& placementName, std::vector<LogParameter> logs) {
  logs.emplace_back(ParameterEnum::placement, placementName);
  logs.emplace_back(ParameterEnum::level, ParameterValueRetriever()->LevelDisplay());
  logs.emplace_back(ParameterEnum::mode, ParameterValueRetriever()->Mode());
  LogFirebase(EventNameEnum::show_interstitial, logs);
  logs.emplace_back(ParameterEnum::af_adrev_ad_type, "show_interstitial");
  LogAppFlyer(EventNameEnumForAf::af_ad_view, logs);
  LogAppFlyer(EventNameEnumForAf::show_interstitial);
}

void Kernel::LogStartVideo(const std::string& placementName) {
  LogShowVideo(placementName);
  LogAppFlyer(EventNameEnumForAf::show_video,
              {{ParameterEnum::placement, placementName}, {ParameterEnum::af_adrev_ad_type, "video"}});
}

void Kernel::LogShowVideo(const std::string& placementName) {
  LogFirebase(EventNameEnum::show_video, {{ParameterEnum::placement, placementName}});
}

void Kernel::LogStartTutorial(int tutIndex) { LogTutorial("start_tutorial", tutIndex); }

void Kernel::LogFinishTutorial(int tutIndex) {
  LogTutorial("finish_tutorial", tutIndex);
  // A single step ends here; finishing the tutorial as a whole also starts the banner, if there is
  // an advertisement service.
  if (tutIndex >= 0) return;
  if (auto* ads = ResolveDirty<AdsManager>()) ads->StartEnableBanner();
  LogInfo("LogFinishTutorial");
}

}  // namespace hexpour
