/*
 * Runs the curtain, the fade, the background and the rate panel frame by frame, and checks what a
 * player would meet: opacity, size, clicks and the time scale. The curtain tests share a routine
 * that notes the real time of its steps; the others build their nodes inside the test. Waits are
 * counted in frames of a sixtieth of a second, so times are compared with a tolerance.
 */
#include "engine/device/screen.h"
#include "engine/device/preferences.h"
#include "sdk/kernel/screen/loading_transition.h"
#include "sdk/kernel/screen/sdk_rate_us.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {
namespace {

using ScreenUtilities = EngineTest;

class Curtain : public EngineTest {
 protected:
  Routine ShowAndHide() {
    co_await curtain.LoadingIn(0);
    shownAt = Time().RealNow();
    // The callback runs before the fade and the await ends after it, so the two stamps enclose the
    // fade.
    co_await curtain.LoadingOut([this] { continuedAt = Time().RealNow(); });
    hiddenAt = Time().RealNow();
  }

  LoadingTransition& curtain = Spawn<LoadingTransition>(Root());
  Component& caller = Root().AddChild().Add<Component>();
  double shownAt = 0, continuedAt = 0, hiddenAt = 0;
};

TEST_F(Curtain, RunsOnRealTimeAndSwallowsPresses) {
  Node& canvas = Root().AddChild();
  canvas.Add<Canvas>(10);
  canvas.Add<Image>().presses = Presses::Takes;
  int clicks = 0;
  canvas.Add<Button>().onClick.Subscribe(canvas, [&] { ++clicks; });
  Time().SetScale(0);

  caller.StartRoutine(ShowAndHide());
  Wait(1);
  Click(canvas);
  EXPECT_EQ(curtain.canvasGroup->alpha, 1);
  EXPECT_EQ(clicks, 0);
  // Click took two frames, so the next press comes at about 1.93 seconds: after the callback at
  // 1.8 (1.3 + 0.5), but before the curtain is gone at 2.1.
  Wait(0.9);
  Click(canvas);
  EXPECT_EQ(clicks, 1) << "the game has its input back while the curtain fades";
  Wait(0.3);
  EXPECT_NEAR(shownAt, 1.3, 0.04);
  EXPECT_NEAR(continuedAt - shownAt, 0.5, 0.04);
  EXPECT_NEAR(hiddenAt - continuedAt, 0.3, 0.04);
  EXPECT_FALSE(curtain.ActiveSelf());
}

TEST_F(Curtain, HidesItselfWhenTheShowStallsUnlessToldNotTo) {
  Prefs().SetFloat("delay_after_in_load_before_ads", 2.5f);
  curtain.SetTurnOffForceHide(true);
  curtain.Show(0);
  Wait(10);
  EXPECT_TRUE(curtain.ActiveSelf());
  curtain.Hide();

  // Nothing turns the forced hide back on between the two showings, so this one also checks that
  // the setting lapses.
  curtain.Show(0);
  Wait(5.9);
  EXPECT_TRUE(curtain.ActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(curtain.ActiveSelf());
}

TEST_F(ScreenUtilities, AFadeRestsAtBothEnds) {
  Image& image = Root().AddChild().Add<Image>();
  Instantiate(Root(), "", [&](Node& node) { node.Add<FadeScript>().img = image; });
  // The samples fall at 0.5, 1.15, 1.7, 2.35 and 2.9 seconds. 0.55 is halfway between the ends,
  // 0.1 and 1.
  for (const auto& [seconds, alpha] :
       {std::pair{0.5, 0.55}, {0.65, 1}, {0.55, 0.55}, {0.65, 0.1}, {0.55, 0.55}}) {
    Wait(seconds);
    EXPECT_NEAR(image.color.a, alpha, 0.04) << Time().Now();
  }
}

TEST_F(ScreenUtilities, ABackgroundCoversTheScreenUndistorted) {
  Node& canvas = Root().AddChild();
  canvas.Add<Canvas>();
  // The larger of the two scales wins: on a 1080 x 1920 canvas a 100 x 400 picture needs 10.8 for
  // the width and 4.8 for the height, so it becomes 1080 x 4320.
  for (const auto& [picture, covered] :
       {std::pair{glm::ivec2(100, 100), Vec2(1920, 1920)}, {{100, 400}, {1080, 4320}}}) {
    Instantiate(canvas, "", [size = picture](Node& node) { node.Add<BackgroundFitter>().size = size; });
    EXPECT_LT(glm::distance(canvas.Children().back()->Size(), covered), 0.1f);
  }
}

TEST_F(ScreenUtilities, TheRatePanelLightsItsStarsAndStopsTimeWhileShown) {
  SdkRateUs& panel = Instantiate(Root(), "", [](Node& node) -> SdkRateUs& {
    auto& rate = node.Add<SdkRateUs>();
    node.Add<StopTime>();
    rate.rateUs = node.AddChild();
    rate.feedBack = node.AddChild();
    rate.starOnEnable = 1;
    for (int i = 1; i <= 5; ++i) {
      auto& star = rate.rateUs->AddChild().Add<IntScriptSetActive>();
      star.value = i;
      rate.starScripts.emplace_back(star);
    }
    return rate;
  });
  // Counts on GetInChildren passing over inactive stars: all five exist throughout.
  const auto lit = [&] { return panel.rateUs->GetInChildren<IntScript>().size(); };
  EXPECT_EQ(Time().Scale(), 1);
  panel.ShowRateUs();
  EXPECT_EQ(lit(), 1u);
  panel.ChooseStar(4);
  EXPECT_EQ(lit(), 4u);
  EXPECT_EQ(Time().Scale(), 0);
  panel.Close();
  EXPECT_EQ(Time().Scale(), 1);
}

}  // namespace
}  // namespace hexpour
