// The banner and the medium rectangle.
#include "engine/core/type_name.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/mediation_adapter.h"

namespace hexpour {
namespace {

using enum AdFormat;
using enum AdsInstance::AdsState;
using Adapter = AdsInstanceMaxLovin;

}  // namespace

// NotShowBanner is only logged here and does not stop the request. The banner is loaded anyway,
// and the loaded handler decides whether it may appear.
void Adapter::RequestBanner() {
  if (AdsManager::NotShowBanner()) LogService("AdsManager.NotShowBanner True");
  const std::string id = BannerId();
  if (id.empty() || !_initialized || AdsManager::NoAds()) return;
  // A service keeps every view it creates, and a second banner would stand under the first.
  if (!lastBannerId.empty()) service_->DestroyView(banner, lastBannerId);
  // The id is kept because BannerId may answer differently later, while the view has to be shown,
  // hidden and destroyed under the id it was created with. An empty string means that no view
  // exists.
  lastBannerId = id;
  service_->CreateView(banner, id);
  if (setBannerBgr) service_->SetBannerBackground(id, kBlack);
  _bannerState = Requesting;
}

void Adapter::ListenToBanner() {
  AdEvents& events = service_->events[banner];
  events.loaded.Subscribe(*this, [this](const AdInfo& ad) {
    LogService("varnel Banner loaded{}", ad.unitId);
    bannerAdapter = ad.networkName;
    _bannerState = Loaded;
    // Leaving here keeps the state at Loaded, so CheckShowBanner can still show this banner once
    // it is allowed.
    if (AdsManager::NotShowBanner() || AdsManager::NoAds()) return;
    AdsManager::SetBannerHeight(service_->BannerLayout(ad.unitId).Size().y);
    // The flag holds the last wish of the game, which may have been made while the banner was
    // still loading.
    AdsManager::showBannerOnLoad() ? ShowBanner() : HideBanner();
  });
  events.loadFailed.Subscribe(*this, [this](const std::string& message) {
    _bannerState = Failed;
    OnBannerShow->Action().Raise(false);
    const int wait = BackOff(_retryBannerAttempt, kShortBackOff);
    LogAds("IeRequestBanner");
    // The retry goes through the whole request again, so it replaces the failed view and reads the
    // unit id afresh. By then the banner may no longer be wanted, and the request ends early.
    RequestAfter(wait, &Adapter::RequestBanner);
    LogService("HandleBannerAdFailedToLoad retryDelay-{} :{}", wait, message);
  });
}

// Without a view nothing happens, and the wish to show is not recorded either.
void Adapter::ShowBanner() {
  if (lastBannerId.empty()) return;
  AdsManager::SetShowBannerOnLoad(true);
  service_->ShowView(banner, lastBannerId);
  // The exchange compares the old state while setting the new one, so listeners hear of a change
  // and not of a repeated call.
  if (std::exchange(_bannerState, Showing) != Showing) OnBannerShow->Action().Raise(true);
}

void Adapter::HideBanner() {
  // Cleared even when there is no view yet, so that a banner still on its way stays hidden when it
  // loads.
  AdsManager::SetShowBannerOnLoad(false);
  if (!lastBannerId.empty()) service_->HideView(banner, lastBannerId);
  if (std::exchange(_bannerState, Hidden) != Hidden) OnBannerShow->Action().Raise(false);
}

// Removes both views, not just the banner. The ids are emptied as they are handed over, which
// keeps the rule that a remembered id stands for a living view. Failed and NotStart both let
// CheckShowBanner request the formats again.
void Adapter::DestroyBanner() {
  if (!lastBannerId.empty()) service_->DestroyView(banner, std::exchange(lastBannerId, ""));
  _bannerState = Failed;
  OnBannerShow->Action().Raise(false);

  _nativeBannerState = NotStart;
  OnBannerShow->Action().Raise(false);
  if (!nativeViewId_.empty()) service_->DestroyView(mrec, std::exchange(nativeViewId_, ""));
}

void Adapter::CheckShowBanner() {
  LogService("{}.CheckShowBanner(){}", TypeName(typeid(*this)), NameOf(_bannerState));
  // A banner that is Hidden or Requesting is left alone: the first was hidden on request, and the
  // second will be settled by its load event.
  if (_bannerState == NotStart || _bannerState == Failed) {
    RequestBanner();
  } else if (_bannerState == Loaded && !AdsManager::NotShowBanner()) {
    ShowBanner();
    OnBannerShow->Action().Raise(true);
  }
  if (_nativeBannerState == NotStart || _nativeBannerState == Failed || _nativeBannerState == Closed) {
    RequestBannerNative();
  }
}

// LoadNative is asked first, so a game without this format makes no view and logs nothing.
void Adapter::RequestBannerNative() {
  if (!LoadNative()) return;
  LogService("RequestBannerNative");
  const std::string id = NativeBannerId();
  if (id.empty() || !_initialized || AdsManager::NoAds()) return;
  // As with the banner: a renewal replaces the view, it does not add one.
  if (!nativeViewId_.empty()) service_->DestroyView(mrec, nativeViewId_);
  nativeViewId_ = id;
  service_->CreateView(mrec, id);
  _nativeBannerState = Requesting;
}

void Adapter::ListenToNativeBanner() {
  AdEvents& events = service_->events[mrec];
  events.loaded.Subscribe(*this, [this](const AdInfo& ad) {
    _nativeBannerState = Loaded;
    nativeAdapter = ad.networkName;
    OnBannerShow->Action().Raise(true);
  });
  events.loadFailed.Subscribe(
      *this, [](const std::string& message) { LogInfo("The medium rectangle failed to load: {}", message); });
  events.clicked.Subscribe(*this, [](const AdInfo&) { LogInfo("The medium rectangle was clicked"); });
}

// A hidden rectangle still has its ad and can be shown again. One that is Showing is not ready,
// which makes a second show do nothing.
bool Adapter::IsNativeReady() const { return _nativeBannerState == Hidden || _nativeBannerState == Loaded; }

void Adapter::ShowNativeBanner() {
  LogService("ShowNativeBanner {}", NameOf(_nativeBannerState));
  if (!IsNativeReady()) return;
  service_->ShowView(mrec, NativeBannerId());
  _nativeBannerState = Showing;
}

void Adapter::HideNativeBanner() {
  // Only a visible rectangle is hidden, so a call before the first load cannot move the state to
  // Hidden and make the format look ready.
  if (_nativeBannerState != Showing) return;
  service_->HideView(mrec, NativeBannerId());
  _nativeBannerState = Hidden;
}

}  // namespace hexpour
