/*
 * Checks the services started with the game when the network is missing: that they become ready on
 * shipped settings, and that the notice of a lost connection comes and goes at the right times. A
 * loopback server stands in for the remote settings where a test needs its own gap.
 */
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/level_pack/download_level_manager.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "tests/support/journey.h"
#include "tests/support/loopback_server.h"

namespace hexpour {
namespace {

constexpr std::string_view kContinue = "NoInternetPanel.continueButton";

using KitJourney = Journey;

TEST_F(KitJourney, WithoutAnAddressTheShippedValuesServeAndNobodyIsNagged) {
  Launch().SetNetwork(false);
  game->Wait(35);
  EXPECT_TRUE(Kernel::IsReady());
  EXPECT_NE(Kernel::Resolve<DownloadLevelManager>(), nullptr);
  EXPECT_EQ(RemoteConfigController::FetchStatus(), ConfigFetchStatus::Fetched);
  EXPECT_EQ(RemoteConfigController::GetValue("time_ad_break").LongValue(), 180);
  EXPECT_FALSE(Shows(kContinue));
}

TEST_F(KitJourney, ALostNetworkIsShownAfterEachGapUntilItIsBack) {
  LoopbackServer server;
  server.Serve("/", LoopbackServer::Answer(R"({"check_internet_time_gap": 4})"));
  // The address must be in the settings before the launch, which is when the fetch begins.
  settings.Set("remote_config_url", server.Url("/"));
  Launch().Wait(2);
  game->SetNetwork(false);
  TapWhenReady(kContinue);
  // With a gap of 4 seconds the notice must still be hidden after 3.5; one more second passes the
  // gap.
  game->Wait(3.5);
  EXPECT_FALSE(Shows(kContinue));
  game->Wait(1);
  game->Away(5);
  EXPECT_TRUE(Shows(kContinue));

  game->SetNetwork(true);
  game->Away(5);
  game->Wait(10);
  EXPECT_FALSE(Shows(kContinue));
}

}  // namespace
}  // namespace hexpour
