// The two formats that the game asks for: interstitials, under their gate, and rewarded videos.
#include "engine/scene/scene.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "sdk/kernel/remote/remote_config_helper.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

// The least time between a report of a missing interstitial and the last such report or advertisement.
constexpr double kMissingAdQuiet = 60;

// The second argument makes 0 the answer for a setting that is absent. An unset start level
// therefore refuses no level from 0 up, and an unset time gap asks for no wait.
int RemoteInt(RemoteConfigKey key) { return static_cast<int>(RemoteConfigHelper::GetValueInt(key, 0)); }

// The remote list is split at commas and the placement has to equal a whole entry. With the list
// "shop,win", the placement "shop" is ignored and "shop2" is not. If the key is absent, nothing is
// ignored.
bool IsIgnored(const std::string& placement) {
  constexpr auto kKey = RemoteConfigKey::ignore_inter_by_log_name;
  if (!RemoteConfigHelper::HasKey(NameOf(kKey))) return false;
  const std::string list = RemoteConfigHelper::GetValueString(kKey, true);
  if (std::ranges::count(SplitAt(list, ','), placement) == 0) return false;
  LogService("Inters ads was ignored by remote config :{}", placement);
  return true;
}

// The registered instance comes first. Otherwise the scene is searched, and a curtain found there
// is asked to register itself before use. The answer is null when there is none, and the caller
// then shows the ad without a curtain.
LoadingTransition* FindCurtain() {
  if (LoadingTransition::Instance()) return LoadingTransition::Instance();
  auto* curtain = FindInScene<LoadingTransition>();
  if (curtain) curtain->CheckRegister();
  return curtain;
}

// The view is posted with saveLastScreen off, so that the ad is not kept as the last screen. The
// mediation adapter posts the last screen view again once a full-screen ad closes.
void PostAdScreen(ParameterValue name) {
  TavirLogScreenView view;
  view.screen_name = NameOf(name);
  view.saveLastScreen = false;
  view.Post();
}

void SendAdView(EventNameEnumForAf type) {
  Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, {{ParameterEnum::af_adrev_ad_type, NameOf(type)}});
}

}  // namespace

// The continuation is run on every path, whether or not an ad is shown, so a caller can put the
// next step of the game in it. The answer says only whether an ad was found and its show was
// started; behind a curtain the ad itself comes later.
bool AdsManager::ShowInterstitial(TavirLogShowInterstitial log, bool isOnFocus, bool conditionLevel,
                                  Action actionAfterAds, int loadingIndex) {
  // This test comes before the start time and the placement name are written, so an ignored
  // placement leaves both as they were.
  if (!ValidTimePlayShowAds || IsIgnored(log.placement)) {
    if (actionAfterAds) actionAfterAds();
    return false;
  }
  TimeStartInters = Time().RealNow();
  // Written before the show because the revenue listeners read this name when an impression pays,
  // which is after this call.
  TavirAnalyticTracker::InterstitialLogName() = log.placement;

  const Ref<AdsInstance> adapter = IsInterstitialAdsValid(log.level, conditionLevel);
  if (!adapter) {
    if (!actionAfterAds) return false;
    LogService("no ads, invoke action");
    actionAfterAds();
    return false;
  }

  // Everything is captured by value, the adapter's reference included, because the routine behind
  // the curtain runs this after the present call has returned and its locals are gone.
  const Action show = [=, this] { ShowInterstitialOn(*adapter, log, isOnFocus); };
  if (LoadingTransition* curtain = FindCurtain()) {
    // The continuation is moved into the routine, which hands it to the curtain. It must not be
    // run here as well.
    StartRoutine(ShowBehindCurtain(curtain, show, std::move(actionAfterAds), loadingIndex));
  } else {
    show();
    if (actionAfterAds) actionAfterAds();
  }
  return true;
}

// Passing false for conditionLevel skips the start-level test, but the level still counts, since
// the time gap may depend on it. With no continuation given, a refusal has no effect beyond the
// answer and the logs.
bool AdsManager::ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                                  const std::vector<LogParameter>& logs) {
  Kernel::LogInterstitial(placementName, logs);
  TavirLogShowInterstitial log;
  log.level = level;
  log.placement = placementName;
  return ShowInterstitial(std::move(log), isOnFocus, /*conditionLevel=*/false, nullptr);
}

// The tests run in order and the first that fails ends the search with null, so the log names one
// reason even if several hold. The sources are asked last, once every rule of the game allows an
// ad.
AdsInstance* AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel) {
  const auto refuse = [](std::string_view reason) {
    LogAds("Couldn't start inters Ads :{}", reason);
    return nullptr;
  };
  if (!CustomValid()) return nullptr;
  if (IsNoAds()) return refuse(" NoAds=true");
  if (BannerOpened()) return refuse("'BannerOpened:True");
  if (OpenAdsOrInterstitialOpened()) return refuse("'OpenAdsOrInterstitialOpened:True");
  if (VideoOpened()) return refuse("'VideoOpened:True");
  if (AppLeaving() > 0) return refuse(fmt::format("'AppLeaving:{}", AppLeaving()));
  if (conditionLevel) {
    const int start = RemoteInt(RemoteConfigKey::start_level_show_interstitial);
    // The start level itself is allowed. With a start of 5, level 4 is refused and level 5 passes.
    if (level < start) {
      return refuse(fmt::format(" Level condition not valid level={} < {}(condition)", level, start));
    }
  }
  if (!CheckConditionTimeGap(level)) {
    return refuse(fmt::format(" Time gap invalid {:g} < interstitial_time_gap={})", SinceLastShow(),
                              RemoteInt(RemoteConfigKey::interstitial_time_gap)));
  }
  if (AdsInstance* adapter = GetInterstitialAds()) return adapter;
  refuse(fmt::format(" No ads ready, total source ={}", _adsInstances.size()));
  // Reached only when every other test has passed. A refusal by the gate is not a missing ad and
  // must not be counted as one.
  ReportMissingInterstitial();
  return nullptr;
}

// The gap may be set for each level, and the plain interstitial_time_gap is passed along as the
// general value. The limit is inclusive: with a gap of 30, an interstitial is allowed at exactly
// 30 seconds.
bool AdsManager::CheckConditionTimeGap(int level) const {
  return SinceLastShow() >= RemoteConfigController::Instance()->GetValueByLevel(
                                RemoteConfigKey::by_level_condition_interstitial_time_gap, level,
                                RemoteInt(RemoteConfigKey::interstitial_time_gap));
}

AdsInstance* AdsManager::GetInterstitialAds() const {
  // An empty list is only logged here; the search below still decides the answer.
  if (_readyAdsInstances.empty()) LogError("No ad adapter is ready");
  AdsInstance* adapter = FirstReady(&AdsInstance::IsInterstitialReady);
  if (adapter) LogInfo("{} has an interstitial", TypeName(typeid(*adapter)));
  return adapter;
}

void AdsManager::ReportMissingInterstitial() {
  // Without a connection, or with no source set up, a missing ad is to be expected and is not
  // reported.
  if (!Kernel::IsInternetConnection() || _adsInstances.empty()) return;
  // The smaller of the two times decides, so either event keeps the report back. If the last
  // report was 200 seconds ago and the last ad 45, the minimum is 45 and nothing is sent. With 200
  // and 61 the report goes out. Exactly 60 is still quiet.
  if (std::min(Time().Now() - _lastTimeFailed, SinceLastShow()) <= kMissingAdQuiet) return;
  CustomTavirLog("show_interstitial_fail_no_ads").Post(/*logAf=*/true);
  _lastTimeFailed = Time().Now();
}

// The manager runs this, not the curtain, whose safety hide would take the continuation with it.
Routine AdsManager::ShowBehindCurtain(Ref<LoadingTransition> curtain, Action show, Action actionAfterAds,
                                      int loadingIndex) {
  // The ad starts only after the curtain's way in has finished, and the continuation goes to the
  // way out. Changing this order would let the game move on before the ad was asked for.
  co_await curtain->LoadingIn(loadingIndex);
  show();
  co_await curtain->LoadingOut(actionAfterAds);
}

void AdsManager::ShowInterstitialOn(AdsInstance& adapter, TavirLogShowInterstitial log, bool isOnFocus) {
  adapter.ShowInterstitial(isOnFocus);
  // Stamped when the show is asked for, not when the ad appears. Rewarded videos write the same
  // field, so the two formats share one time of last show.
  Shared()._lastTimeShowInters = Time().Now();
  PostAdScreen(ParameterValue::IntersAds);
  onInterstitialShow.Action().Raise(true);
  log.Post();
  SendAdView(EventNameEnumForAf::show_interstitial);
  Kernel::LogAppFlyer(EventNameEnumForAf::show_interstitial);
  LogAds("ShowInterstitial invoked");
}

void AdsManager::ShowVideoAds(Action rewardedAction, const std::string& placementName,
                              const std::vector<LogParameter>&) {
  TavirLogVideoRewarded log;
  log.placement = placementName;
  ShowVideoAds(std::move(rewardedAction), std::move(log));
}

// If no adapter has a video, the reward action is dropped without being called; the caller gets no
// answer. The log name and the start time have been written by then.
void AdsManager::ShowVideoAds(Action rewardedAction, std::optional<TavirLogVideoRewarded> log) {
  SetRewardedLogName(log);
  TimeStartVideo = Time().RealNow();
  AdsInstance* adapter = FirstReady(&AdsInstance::IsVideoAdsReady);
  if (!adapter) return;

  // Before the show: an adapter may pay from within it.
  unpaidVideo_ = VideoRequest{std::move(rewardedAction), std::move(log)};
  // The request has been stored by now, replacing any earlier one that was never paid. A
  // development adapter raises its reward inside this very call.
  adapter->ShowVideoAds();
  SetVideoOpened(true);
  Shared()._lastTimeShowInters = Time().Now();
  Kernel::LogStartVideo(TavirAnalyticTracker::RewardedLogPlacement());
  PostAdScreen(ParameterValue::RewardedAds);
}

// The request is taken out before its action runs. A second reward event then finds nothing and
// pays nothing, and an action that asks for another video can store a new request without having
// it wiped here.
void AdsManager::PayForVideo() {
  std::optional<VideoRequest> request = std::exchange(unpaidVideo_, std::nullopt);
  if (!request) return;
  if (request->_rewardedAction) request->_rewardedAction();
  // The log is posted after the reward has been given, and only for a video whose request carried
  // one.
  if (request->_videoLog) request->_videoLog->Post();
  isVideoReady = IsVideoAdsReady();
  Kernel::LogAppFlyer(EventNameEnumForAf::video_rewarded);
  SendAdView(EventNameEnumForAf::video_rewarded);
}

void AdsManager::SetRewardedLogName(const std::optional<TavirLogVideoRewarded>& log) {
  if (log) TavirAnalyticTracker::RewardedLogPlacement() = log->placement;
}

void AdsManager::AddOnVideoLoaded(Object& owner, std::function<void(bool)> setActiveAds) {
  onVideoLoaded.Action().Subscribe(owner, std::move(setActiveAds));
}

}  // namespace hexpour
