/*
 * Sets up the local clients for analytics, crashes, messaging, attribution and accounts, then adds
 * the controllers below the kernel. The clients are connected first, so they are in place before a
 * controller exists. The analytics controller is returned for the caller to link with other
 * services.
 */
#include "app/analytics_services.h"

#include "platform/services/local_accounts.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/attribution_controller.h"
#include "sdk/analytics/social_controller.h"

namespace hexpour {
namespace {

void ConnectClients(const Launch& launch) {
  const auto journals = std::filesystem::path(Files().Root()) / "journals";
  auto attribution = std::make_unique<LocalAttribution>(journals / "attribution.jsonl", launch.observer);
  // Set before the pointer is moved into the clients, which leaves `attribution` empty.
  attribution->storePage = launch.settings["attribution"]["store_page"].AsString();
  Clients() = {
      .analytics = std::make_unique<LocalAnalytics>(journals / "analytics.jsonl", launch.observer),
      .crashLog = std::make_unique<LocalCrashLog>(journals / "crashes.jsonl"),
      .messaging = std::make_unique<LocalMessaging>(),
      .attribution = std::move(attribution),
      .social = std::make_unique<LocalSocial>(),
  };
}

}  // namespace

FireBaseController& AddAnalyticsServices(Node& kernel, const Launch& launch) {
  ConnectClients(launch);
  auto& analytics = kernel.AddChild().Add<FireBaseController>();

  auto& attribution = kernel.AddChild("Attribution").Add<AppFlyerController>();
  // Setting fields after Add is early enough: the scene is still under construction, and nothing
  // in it wakes until it is complete.
  attribution.devKey = launch.settings["attribution"]["dev_key"].AsString();
  attribution.appID_GP = launch.settings["attribution"]["app_id"].AsString();
  attribution.isDebug = launch.debug;

  kernel.AddChild().Add<FacebookController>();
  return analytics;
}

}  // namespace hexpour
