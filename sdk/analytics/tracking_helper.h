#pragma once

#include <deque>

#include "sdk/analytics/typed_event.h"

namespace hexpour {

// The queue of typed events, the names of advertisement sources, and cross promotion.
class TavirTrackingHelper {
 public:
  using Queue = std::deque<std::unique_ptr<BaseTavirAnalyticLog>>;
  static constexpr size_t kLongestQueue = 500;

  // The events posted before the analytics service was ready, oldest first.
  static const Queue& NotReadyQueues();
  // A full queue drops its oldest event.
  static void Enqueue(std::unique_ptr<BaseTavirAnalyticLog> event);
  // False, with the queue kept, while the service is not ready.
  static bool TryToPostQueues();

  // The source that an adapter's dotted name stands for, or the platform's own.
  static std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform);
  static OptionalText FindNetworkName(std::string_view splitLower);
  static std::string GetDefault(AdsPlatform platform);

  static void CrossAppPromotionClick(const std::string& appId, const std::string& campaign,
                                     const EventValues& parameters);
  static void CrossAppPromotionImpression(const std::string& promotedAppID, const std::string& campaign,
                                          const EventValues& parameters);
};

}  // namespace hexpour
