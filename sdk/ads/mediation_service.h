#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/data/enumeration.h"
#include "engine/scene/component.h"

namespace hexpour {

// The first two are views at the bottom centre of the screen; the others cover it.
HEXPOUR_ENUM(AdFormat, banner, mrec, interstitial, rewarded, app_open);

constexpr bool IsFullScreen(AdFormat format) { return format > AdFormat::mrec; }

// One T for each format.
template <class T>
class ByAdFormat {
 public:
  T& operator[](AdFormat format) { return items_[static_cast<size_t>(format)]; }
  const T& operator[](AdFormat format) const { return items_[static_cast<size_t>(format)]; }

 private:
  std::array<T, static_cast<size_t>(AdFormat::app_open) + 1> items_{};
};

struct AdInfo {
  std::string unitId;
  std::string networkName;
  double revenue = 0;  // in US dollars
  std::string revenuePrecision;
};

// What a service tells of one format. A full-screen ad goes loaded, displayed, revenuePaid, rewardReceived
// (a rewarded one that was watched), hidden.
struct AdEvents {
  Signal<const AdInfo&> loaded, displayed, revenuePaid, rewardReceived, hidden, clicked;
  Signal<const std::string&> loadFailed, displayFailed;
};

struct AdvertisingId {
  std::string id;
  bool trackingEnabled = false;
  std::string error;
};

// The outside service that supplies and shows advertisements. It never answers from within a call.
class MediationService : public Component {
 public:
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;
  virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
  virtual void Initialize() = 0;

  virtual bool HasUserConsent() const = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void ShowMediationDebugger() = 0;

  // A view loads when it is created, and is on the screen while it is both loaded and shown.
  virtual void CreateView(AdFormat format, const std::string& unitId) = 0;
  virtual void ShowView(AdFormat format, const std::string& unitId) = 0;
  virtual void HideView(AdFormat format, const std::string& unitId) = 0;
  virtual void DestroyView(AdFormat format, const std::string& unitId) = 0;
  virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
  // In canvas pixels.
  virtual Rect BannerLayout(const std::string& unitId) const = 0;

  // A full-screen ad is used up by showing it, whether or not that succeeds.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  Signal<> initialized;
  ByAdFormat<AdEvents> events;
};

}  // namespace hexpour
