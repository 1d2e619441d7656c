/*
 * Checks that a five star rating leads to one in-app review or else to the store's page, even when
 * the store answers after the panel is destroyed. A fake store collects the requests, and the test
 * answers them once the panel has gone, then counts launches and opened pages.
 */
#include "engine/device/preferences.h"
#include "game/screens/rate/rate_manager.h"
#include "sdk/kernel/core/service_locator.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

// It answers requests only when it is told to.
struct SlowStore : ReviewClient {
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
    // Kept rather than answered, so that the test chooses the moment; launches, by contrast, are
    // answered at once.
    requests.push_back(done);
  }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void(bool)> done) override {
    ++launches;
    done(launchWorks);
  }
  std::string StorePage() const override { return "https://store.example"; }

  std::vector<std::function<void(std::optional<ReviewInfo>)>> requests;
  bool launchWorks = true;
  int launches = 0;
};

using RatePanelTest = EngineTest;

TEST_F(RatePanelTest, FiveStarsEndInOneReviewOrOneStorePageEvenAfterThePanelHasGone) {
  struct Case {
    bool prepares, launchWorks;
    int launches;
    size_t pages;
  };
  // The store page stands in when either step fails: a failed launch still counts as one launch,
  // and a failed preparation leads to none.
  for (const auto& [prepares, launchWorks, launches, pages] :
       {Case{true, true, 1, 0}, {true, false, 1, 1}, {false, true, 0, 1}}) {
    device.urls.clear();
    const auto store = std::make_shared<SlowStore>();
    store->launchWorks = launchWorks;
    ServiceLocator::Register<std::shared_ptr<ReviewClient>>(store);
    auto& launcher = Root().AddChild().Add<QeltRate>();
    launcher.canvasTrans = launcher.GetNode();
    launcher.CallRatePopup();
    const Ref<RateManager> panel = FindInScene<RateManager>();

    // Stars are numbered from 0. The fourth shows the feedback part and keeps the panel, and the
    // fifth destroys it.
    panel->OnStarClick(3);
    Frames();
    ASSERT_TRUE(panel && panel->showFB);
    panel->OnStarClick(4);
    Frames();
    ASSERT_FALSE(panel);
    EXPECT_EQ(Prefs().GetInt("RateUs"), 1);

    // The preparation that the panel began with was given up for a second one.
    ASSERT_EQ(store->requests.size(), 2u);
    // Both requests are answered, the abandoned one as well, which must not add a launch or a
    // page. The loop runs over a copy, so a request made during an answer could not upset it.
    for (const auto& answer : std::vector(store->requests))
      answer(prepares ? std::optional(ReviewInfo()) : std::nullopt);
    EXPECT_EQ(store->launches, launches);
    EXPECT_EQ(device.urls.size(), pages);
  }
}

}  // namespace
}  // namespace hexpour
