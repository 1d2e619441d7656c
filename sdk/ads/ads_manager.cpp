// Start-up, the choice of adapters, the no-ads grant and the banner.
#include "sdk/ads/ads_manager.h"

#include "engine/device/preferences.h"
#include "engine/run.h"
#include "sdk/ads/ads_log.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

// These keys name values stored on the device. Renaming one would make installations lose their
// grant, count or remaining countdown.
constexpr std::string_view kNoAdsKey = "NoAds";
constexpr std::string_view kPlayTimesKey = "PlayTimesOrLevel";
constexpr std::string_view kCountdownKey = "count_down_to_first_time_show_ads";
constexpr float kSetupDelay = 0.5f;

}  // namespace

AdsManager::SharedState& AdsManager::Shared() { return PerRun<SharedState>(); }

bool AdsManager::NoAds() { return Prefs().GetInt(kNoAdsKey) == 1; }
void AdsManager::SetNoAds(bool noAds) { Prefs().SetInt(kNoAdsKey, noAds); }
int AdsManager::PlayTimesOrLevel() { return Prefs().GetInt(kPlayTimesKey); }
void AdsManager::SetPlayTimesOrLevel(int value) { Prefs().SetInt(kPlayTimesKey, value); }

// Consent matters only if the scene or the remote settings ask to wait for it. ConsentReady is
// settled once the last adapter has reported, or earlier by ForceConsenReady.
bool AdsManager::Initialized() const {
  return BaseService::Initialized() && (ConsentReady || !CalculateWaitConsent());
}

bool AdsManager::CalculateWaitConsent() const {
  return waitConsentForm || RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force);
}

void AdsManager::Register() { StartRoutine(CountDownToFirstInterstitial()); }

// The rest is stored after each second, so a restart resumes it: of 30 seconds, a player who quits
// after 12 has 18 left. At zero or less there is no wait.
Routine AdsManager::CountDownToFirstInterstitial() {
  for (int left = Prefs().GetInt(kCountdownKey, countDownFirstTime); left > 0;) {
    co_await Seconds(1);
    Prefs().SetInt(kCountdownKey, --left);
  }
  ValidTimePlayShowAds = true;
}

// The subscriptions and the list of adapters must be in place before SetUpAdapters runs, because
// an adapter may report from within SetupAction and is looked up by its index.
void AdsManager::Start() {
  SetInitialized(true);
  _onAnAdsInstanceInitialized.Action().Subscribe(*this, [this](int index) { CheckInitialized(index); });
  // The flag passed in is ignored and all ready adapters are asked, since another one may still
  // hold a video.
  onVideoLoaded.Action().Subscribe(*this, [this](bool) { isVideoReady = IsVideoAdsReady(); });
  onVideoRewarded.Action().Subscribe(*this, [this] { PayForVideo(); });
  _adsInstances = ChooseAdapters();
  After(kSetupDelay, [this] { SetUpAdapters(); });
}

// A lone adapter is taken whatever the settings say. Otherwise those named by the remote platform
// win, then the first marked isDefault. If none is marked, a platform that matched nothing yields
// the first adapter present, and an empty platform yields none.
std::vector<Ref<AdsInstance>> AdsManager::ChooseAdapters() {
  mediation_platform.emplace(RemoteConfigKey::mediation_platform,
                             RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform, true));
  std::vector<Ref<AdsInstance>> present, named;
  for (const auto& component : GetNode().Components()) {
    if (auto* adapter = dynamic_cast<AdsInstance*>(component.get())) present.emplace_back(adapter);
  }
  if (present.size() <= 1) return present;

  const std::string platform = mediation_platform->DefaultValueWhenEmpty();
  if (!platform.empty()) {
    LogService("mediation_platform is {}", platform);
    std::ranges::copy_if(present, std::back_inserter(named), &AdsInstance::IsRemoteActive);
    if (!named.empty()) return named;
  }
  const auto fallback = std::ranges::find_if(present, &AdsInstance::isDefault);
  if (fallback != present.end()) return {*fallback};
  if (platform.empty()) return {};
  return {present.front()};
}

void AdsManager::SetUpAdapters() {
  for (int index = 0; AdsInstance * adapter : _adsInstances) {
    // The index is the adapter's place in _adsInstances, by which CheckInitialized finds it again.
    adapter->SetupAction(index++, _onAnAdsInstanceInitialized, onVideoLoaded, onVideoRewarded, onBannerShow,
                         !IsNoAds(), nullptr);
    // Keyed by the dynamic class, so Resolve finds a class but not its bases. Of two adapters of
    // one class, the first is kept.
    _screenContainer.emplace(typeid(*adapter), adapter);
  }
}

// Nothing is announced until the last active adapter has reported, so one that stays silent holds
// back onReady. Handlers of onReady run before TrueInitialized and ConsentReady are set here, and
// cannot read the outcome from them.
void AdsManager::CheckInitialized(int index) {
  _readyAdsInstances.push_back(_adsInstances.at(index));
  LogInfo("Ad adapters ready: {} of {}", _readyAdsInstances.size(), _adsInstances.size());
  if (_readyAdsInstances.size() != _adsInstances.size()) return;
  onReady.Action().Raise();
  TrueInitialized = true;
  onReady.Destroy();
  ConsentReady = std::ranges::all_of(_readyAdsInstances, &AdsInstance::ConsentReady);
  LogInfo("Ad consent ready: {}", TrueOrFalse(ConsentReady));
}

// Reaches only adapters that have reported; an order is not repeated for those that report later.
void AdsManager::TellReady(void (AdsInstance::*order)()) {
  for (AdsInstance* adapter : _readyAdsInstances) (adapter->*order)();
}

// Focus changes call this again and again, so adapters that already have consent are passed over.
void AdsManager::LoadGdpr() {
  for (AdsInstance* adapter : _readyAdsInstances) {
    if (!adapter->ConsentReady()) adapter->LoadGDPR();
  }
}

void AdsManager::CheckShowLogAtt(const std::string& action, const std::string& status) {
  if (Prefs().HasKey("TAVIR_LOG_ATT_" + action)) return;
  TavirLogATT log;
  log.status = status;
  log.Post();
}

// The grant is stored first because IsNoAds reads it by default. A subclass that overrides IsNoAds
// may leave showBanner on; the present banner is destroyed either way.
void AdsManager::EnableNoAds() {
  SetNoAds(true);
  for (AdsInstance* adapter : _readyAdsInstances) {
    if (adapter->showBanner) adapter->showBanner = !IsNoAds();
    adapter->DestroyBanner();
  }
}

void AdsManager::DisableNoAds() {
  SetNoAds(false);
  ClearAds();
}

void AdsManager::ShowBanner() {
  SetShowBannerOnLoad(true);
  TellReady(&AdsInstance::ShowBanner);
}

void AdsManager::HideBanner() {
  // Once an adapter is ready, the shared wish is left alone and hiding is up to each adapter.
  if (_readyAdsInstances.empty()) SetShowBannerOnLoad(false);
  TellReady(&AdsInstance::HideBanner);
}

void AdsManager::CheckShowBanner() {
  LogInfo("NoAds: {}", TrueOrFalse(IsNoAds()));
  if (!IsNoAds()) TellReady(&AdsInstance::CheckShowBanner);
}

void AdsManager::StartEnableBanner() {
  SetNotShowBanner(false);
  CheckShowBanner();
}

// Sets showBanner both ways, where EnableNoAds can only turn it off, and asks the adapters even
// under the grant.
void AdsManager::RequestBannerForce() {
  for (AdsInstance* adapter : _readyAdsInstances) {
    adapter->showBanner = !IsNoAds();
    adapter->CheckShowBanner();
  }
}

// Only the adapter that reported first is switched.
void AdsManager::SwitchBanner(bool toNative) {
  if (!_readyAdsInstances.empty()) _readyAdsInstances.front()->SwitchNativeBanner(toNative);
}

void AdsManager::EnableTestAdsThenClearAds() {
  // Before ClearAds, so that the new requests already use the sample ids.
  TellReady(&AdsInstance::EnableTestAds);
  ClearAds();
}

void AdsManager::ShowDebugInspector() {
  if (!_readyAdsInstances.empty()) _readyAdsInstances.front()->ShowDebugger();
}

}  // namespace hexpour
