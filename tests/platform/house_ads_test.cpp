/*
 * Plays house ads in the engine fixture and compares the events they raise, in order, with a list
 * of names. Begin subscribes to the events of five formats, and Heard hands over what has gathered
 * and empties it, so a check covers just the time since the one before.
 */
#include "platform/services/house_ads.h"

#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdFormat;

class HouseAdsTest : public EngineTest {
 protected:
  void Begin(const char* settings = "{}") {
    ads = Root().AddChild().Add<HouseAds>(HouseAdSettings::From(Json::Parse(settings)), [](AdCard&) {});
    for (const AdFormat format : {banner, mrec, interstitial, rewarded, app_open}) {
      AdEvents& events = ads->events[format];
      Note(events.loaded, "loaded");
      Note(events.loadFailed, "load failed");
      Note(events.displayed, "displayed");
      Note(events.displayFailed, "display failed");
      Note(events.revenuePaid, "revenue");
      Note(events.rewardReceived, "reward");
      Note(events.hidden, "hidden");
    }
  }

  // Keeps the name and drops the rest, so events of two formats look alike in the list.
  void Note(auto& signal, const char* name) {
    signal.Subscribe(*ads, [this, name](const auto&) { heard.push_back(name); });
  }

  void LoadAndShow(AdFormat format) {
    ads->Load(format, "unit");
    Wait(1);
    ads->Show(format, "unit");
  }

  void Close() { Ref(FindInScene<AdCard>())->closeRequested.Raise(); }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<HouseAds> ads;
  std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, AVideoStopsTheGameAndPaysOnlyOnceItHasBeenWatched) {
  Begin();
  LoadAndShow(rewarded);
  const double stoppedAt = Time().Now();
  // Real time that passes in one leap does not count as watching: after 60 such seconds and 4.8 of
  // waiting, closing still earns no reward. Revenue comes with the display, whether or not the
  // video is watched.
  Time().PassRealTime(60);
  Wait(4.8);
  Close();
  EXPECT_EQ(Time().Now(), stoppedAt);
  EXPECT_FALSE(ads->IsReady(rewarded, "unit"));
  Wait(1);
  EXPECT_GT(Time().Now(), stoppedAt);
  EXPECT_THAT(Heard(), ElementsAre("loaded", "displayed", "revenue", "hidden"));

  LoadAndShow(rewarded);
  Wait(12);
  Close();
  EXPECT_THAT(Heard(), ElementsAre("loaded", "displayed", "revenue", "reward", "hidden"));
}

TEST_F(HouseAdsTest, ASecondFullScreenAdFailsAndLeavesTheFirstAlone) {
  Begin();
  ads->Load(app_open, "unit");
  LoadAndShow(interstitial);
  ads->Show(app_open, "unit");
  Wait(6);
  Close();
  Frames();
  // The second ad was refused while the first was up, but its failure is heard after the first is
  // hidden.
  EXPECT_THAT(Heard(), ElementsAre("loaded", "loaded", "displayed", "revenue", "hidden", "display failed"));
  EXPECT_FALSE(FindInScene<AdCard>());
}

TEST_F(HouseAdsTest, AViewIsUpWhileLoadedAndWantedAndPaysOncePerLoad) {
  Begin();
  ads->CreateView(banner, "unit");
  ads->ShowView(banner, "unit");
  EXPECT_FALSE(FindInScene<AdCard>());
  Wait(1);
  EXPECT_TRUE(FindInScene<AdCard>());
  EXPECT_FALSE(TheScene().IsCovered());

  ads->HideView(banner, "unit");
  Frames();
  EXPECT_FALSE(FindInScene<AdCard>());
  ads->ShowView(banner, "unit");
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("loaded", "revenue"));

  // Creating a view starts a load by itself. Destroying it before the load ends must silence that
  // load, so neither event nor card follows.
  ads->CreateView(banner, "unit");
  ads->DestroyView(banner, "unit");
  ads->ShowView(banner, "unit");
  Wait(1);
  EXPECT_FALSE(FindInScene<AdCard>());
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(HouseAdsTest, TheSettingsMakeFormatsFail) {
  Begin(R"({"fail_load": ["interstitial"], "fail_show": ["rewarded"]})");
  ads->Load(interstitial, "unit");
  LoadAndShow(rewarded);
  // The failure to show is not raised inside Show but in a later frame, so this list ends with the
  // load.
  EXPECT_THAT(Heard(), ElementsAre("load failed", "loaded"));
  Frames();
  EXPECT_THAT(Heard(), ElementsAre("display failed"));
  EXPECT_FALSE(TheScene().IsCovered());

  EXPECT_THROW(HouseAdSettings::From(Json::Parse(R"({"fail_load": ["video"]})")), JsonError);
}

}  // namespace
}  // namespace hexpour
