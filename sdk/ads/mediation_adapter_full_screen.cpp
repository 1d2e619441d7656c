// Interstitial, rewarded and app-open ads.
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/mediation_adapter.h"

namespace hexpour {
namespace {

using enum AdFormat;
using enum AdsInstance::AdsState;
using Adapter = AdsInstanceMaxLovin;

}  // namespace

// An empty id leaves the state as it was and asks the service for nothing, which is how a format
// without a unit stays off.
void Adapter::RequestInterstitial() {
  const std::string id = InterstitialId();
  if (id.empty()) return;
  LogService("varnel : RequestInterstitial:{}", id);
  _intersState = Requesting;
  service_->Load(interstitial, id);
}

// The state is not touched here. It becomes Showing when the service reports the ad as displayed,
// so a show that fails never counts as one.
void Adapter::ShowInterstitial(bool) {
  if (IsInterstitialReady()) service_->Show(interstitial, InterstitialId());
}

void Adapter::ListenToInterstitial() {
  LogService("Subscribing to the interstitial callbacks");
  AdEvents& events = service_->events[interstitial];
  events.loaded.Subscribe(*this, [this](const AdInfo& ad) {
    // Back to 1, which the next failure raises to 2. BackOff lifts that to 3, so the first wait
    // after a success is 8 seconds again. For this format the waits grow to 256.
    retryIntersAttempt = 1;
    interstitialAdapter = ad.networkName;
    LogService("HandleOnInterstitialAdLoaded event received{}", TrueOrFalse(IsInterstitialReady()));
  });
  events.loadFailed.Subscribe(*this, [this](const std::string& message) {
    const int wait = BackOff(retryIntersAttempt, kLongBackOff);
    LogService("HandleOnInterstitialAdFailedToLoad event received with message: ({}) {}", wait, message);
    RequestAfter(wait, &Adapter::RequestInterstitial);
  });
  events.displayed.Subscribe(*this, [this](const AdInfo&) { _intersState = Showing; });
  events.displayFailed.Subscribe(*this, [this](const std::string& message) {
    // An ad that could not be displayed is replaced at once, without the back-off that follows a
    // failed load.
    RequestInterstitial();
    LogService("HandleOnInterstitialAdFailedToShow event received with message: {}", message);
  });
  events.hidden.Subscribe(*this, [this](const AdInfo&) {
    OnAdsClosed();
    // Set before the request at the end, which moves the state on to Requesting. In the other
    // order, Closed would hide the load that is under way.
    _intersState = Closed;
    PostLastScreen();
    // The manager's gate refuses every interstitial while this flag is set, so a close that did
    // not clear it would block the next one.
    AdsManager::SetOpenAdsOrInterstitialOpened(false);
    LogService("HandleOnInterstitialAdClosed event received");
    RequestInterstitial();
  });
}

void Adapter::RequestRewardedAd() {
  const std::string id = VideoId();
  if (id.empty()) return;
  _videoState = Requesting;
  LogService("RequestRewardedAd Rewarded Ads Id :{}", id);
  service_->Load(rewarded, id);
}

// If the video is no longer ready, this returns without raising any event.
void Adapter::ShowVideoAds() {
  if (!IsVideoAdsReady()) return;
  service_->Show(rewarded, VideoId());
  _earned = false;
}

// Both a failed load and a failed display come here and share one count, so they lengthen each
// other's waits, up to 128 seconds. The wait is returned for the log.
int Adapter::RetryVideo() {
  const int wait = BackOff(_retryRewardAttempt, kShortBackOff);
  RequestAfter(wait, &Adapter::RequestRewardedAd);
  return wait;
}

void Adapter::ListenToRewarded() {
  AdEvents& events = service_->events[rewarded];
  events.loaded.Subscribe(*this, [this](const AdInfo& ad) {
    _retryRewardAttempt = 1;
    rewardedAdapter = ad.networkName;
    LogService("HandleRewardedAdLoaded - Rewarded video loaded:{}", TrueOrFalse(IsVideoAdsReady()));
    VideoLoaded->Action().Raise(true);
  });
  events.loadFailed.Subscribe(*this, [this](const std::string& message) {
    // The retry is started by the call inside the log's arguments. Removing this line would also
    // stop the format from loading again after a failure.
    LogService("HandleOnRewardAdFailedToLoad retryDelay-{} :{}", RetryVideo(), message);
  });
  events.displayed.Subscribe(*this, [this](const AdInfo&) {
    _videoState = Showing;
    // The last close may still have a routine waiting to clear VideoOpened. Left running, it would
    // clear the flag in the middle of this video and let an interstitial through.
    videoLinger_.Kill();
  });
  events.displayFailed.Subscribe(*this, [this](const std::string& message) {
    // No close will follow to do this, and the flag holds interstitials back.
    AdsManager::SetVideoOpened(false);
    PostLastScreen();
    LogService("OnAdDisplayFailedEvent retryDelay-{} :{}", RetryVideo(), message);
  });
  // The reward follows from this event and not from the close, so a video that is closed without
  // it pays nothing.
  events.rewardReceived.Subscribe(*this, [this](const AdInfo&) {
    LogService("OnAdReceivedRewardEvent");
    VideoRewarded->Action().Raise();
  });
  events.hidden.Subscribe(*this, [this](const AdInfo&) {
    const std::string closed = fmt::format("HandleRewardedAdClosed _earned {}", TrueOrFalse(_earned));
    PostLastScreen();
    LogService("{}", closed);
    _videoState = Closed;
    // The state stays Closed for this second and turns to Requesting when the next load begins.
    RequestAfter(1, &Adapter::RequestRewardedAd);
    LogAds("{}", closed);
    // The routine is kept in a member so that the displayed handler can cancel it if another video
    // starts first.
    videoLinger_ = StartRoutine(AdsManager::WaitForVideoOpenedFalse());
  });
}

void Adapter::RequestOpenAds() {
  const std::string id = OpenId();
  LogService("varnel : RequestOpenAppAds:{}", id);
  _appOpenAdsState = Requesting;
  service_->Load(app_open, id);
}

// True means that the service was asked to show the ad, not that it has appeared. The test for
// Showing keeps a second ad from being started over the first.
bool Adapter::ShowOpenAppAds() {
  if (!IsOpenAppAdsReady() || _appOpenAdsState == Showing || AdsManager::NoAds()) return false;
  service_->Show(app_open, OpenId());
  return true;
}

void Adapter::ListenToOpenAds() {
  LogService("Subscribing to the app-open callbacks");
  AdEvents& events = service_->events[app_open];
  events.loaded.Subscribe(*this, [this](const AdInfo& ad) {
    retryOpenAppAdsAttempt = 1;
    openAppAdapter = ad.networkName;
    _appOpenAdsState = Loaded;
    LogService("HandleOnAppOpenAdLoaded event received{}", TrueOrFalse(IsOpenAppAdsReady()));
    // An app-open ad is shown as soon as it has loaded, if the conditions allow it. Requesting one
    // is therefore also a decision to show it.
    ShowOpenAppAds();
  });
  events.loadFailed.Subscribe(*this, [this](const std::string& message) {
    const int wait = BackOff(retryOpenAppAdsAttempt, kLongBackOff);
    LogService("HandleOnAppOpenAdFailedToLoad event received with message: ({}) {}", wait, message);
    _appOpenAdsState = Failed;
    // The delayed request runs without looking at the remote flag again; that was tested once,
    // before the first load.
    RequestAfter(wait, &Adapter::RequestOpenAds);
  });
  events.displayed.Subscribe(*this, [this](const AdInfo&) {
    _appOpenAdsState = Showing;
    LogService("HandleOnAppOpenAdOpened event received");
    OnAdsShowed();
  });
  events.displayFailed.Subscribe(*this, [this](const std::string& message) {
    _appOpenAdsState = Failed;
    RequestOpenAds();
    LogService("HandleOnAppOpenAdFailedToShow event received with message: {}", message);
  });
  // Unlike the interstitial and rewarded handlers, this one requests no new ad. Since a loaded
  // app-open ad is shown at once, a request here would bring up the next ad straight after each
  // close.
  events.hidden.Subscribe(*this, [this](const AdInfo&) {
    OnAdsClosed();
    _appOpenAdsState = Closed;
    PostLastScreen();
    LogService("HandleOnAppOpenAdClosed event received");
  });
}

}  // namespace hexpour
