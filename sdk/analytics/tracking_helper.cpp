#include "sdk/analytics/tracking_helper.h"

#include "engine/run.h"
#include "sdk/analytics/analytic_tracker.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

struct AdSource {
  std::string_view key, source;
};

// The first key that a name contains wins.
constexpr AdSource mediationDict[] = {
    {"googleadmanager", "googleadmanager"},
    {"admob", "admob"},
    {"applovin", "applovinmax"},
    {"max", "applovinmax"},
    {"fyber", "fyber"},
    {"appodeal", "appodeal"},
    {"inmobi", "inmobi"},
    {"vungle", "vungle"},
    {"admost", "admost"},
    {"topon", "topon"},
    {"tradplus", "tradplus"},
    {"chartboost", "chartboost"},
    {"facebook", "facebook"},
    {"meta", "facebook"},
    {"mintegral", "mintegral"},
    {"mtg", "mintegral"},
    {"ironsource", "ironsource"},
    {"unity", "unity"},
    {"pangle", "pangle"},
    {"bytedance", "bytedance"},
    {"bidmachine", "bidmachine"},
    {"liftoff", "liftoff"},
    {"mytarget", "mytarget"},
    {"smaato", "smaato"},
    {"tapjoy", "tapjoy"},
    {"verve", "verve"},
    {"yahoo", "yahoo"},
    {"yandex", "yandex"},
    {"google", "admob"},
};

}  // namespace

const TavirTrackingHelper::Queue& TavirTrackingHelper::NotReadyQueues() { return PerRun<Queue>(); }

void TavirTrackingHelper::Enqueue(std::unique_ptr<BaseTavirAnalyticLog> event) {
  Queue& queue = PerRun<Queue>();
  if (queue.size() == kLongestQueue) queue.pop_front();
  queue.push_back(std::move(event));
}

bool TavirTrackingHelper::TryToPostQueues() {
  if (!TavirAnalyticTracker::FirebaseReady()) return false;
  for (const auto& event : std::exchange(PerRun<Queue>(), {})) event->Post(event->PostAf(), 0);
  return true;
}

std::string TavirTrackingHelper::GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform) {
  const OptionalText source = FindNetworkName(AsciiLower(SplitAt(fullNetworkName, '.').back()));
  return source ? *source : GetDefault(platform);
}

OptionalText TavirTrackingHelper::FindNetworkName(std::string_view splitLower) {
  for (const auto& [key, source] : mediationDict) {
    if (splitLower.find(key) != std::string_view::npos) return std::string(source);
  }
  return std::nullopt;
}

std::string TavirTrackingHelper::GetDefault(AdsPlatform platform) {
  switch (platform) {
    case AdsPlatform::applovinmax: return "applovinmax";
    case AdsPlatform::googleadmob: return "admob";
    case AdsPlatform::ironsource: return "ironsource";
  }
  throw std::out_of_range("platform");
}

void TavirTrackingHelper::CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                                 const EventValues& parameters) {
  Clients().attribution->AttributeAndOpenStore(appId, campaign, parameters);
  LogInfo("CrossAppPromotionClick");
}

void TavirTrackingHelper::CrossAppPromotionImpression(const std::string& promotedAppID,
                                                      const std::string& campaign,
                                                      const EventValues& parameters) {
  Clients().attribution->RecordCrossPromotion(promotedAppID, campaign, parameters);
}

}  // namespace hexpour
