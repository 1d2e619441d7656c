/*
 * Boots a kernel with small services made for the purpose and checks when it loads, whom it tells,
 * how services are looked up and what it reports. Boot puts the kernel and its services on one
 * node, and the tests then move game time to just before and just after each deadline. Views hear
 * of the load whether they were there before it or came later. The fixture's recorders catch the
 * events that the kernel sends.
 */
#include "sdk/kernel/core/kernel.h"

#include "sdk/kernel/core/kernel_loaded_view.h"
#include "tests/sdk/analytics/analytics_fixture.h"

namespace hexpour {
namespace {

using namespace testing;

struct Plain : BaseService {
  void Register() override { ++registered; }
  int registered = 0;
};

struct Special : Plain {};

// Gives its base's type as its own, so the kernel files it under Plain while callers still ask for
// FiledAsPlain.
struct FiledAsPlain : Plain {
  const std::type_info& GetThisType() const override { return typeid(Plain); }
};

// Stays uninitialized until a test calls SetInitialized, which holds back the kernel's load.
struct Lagging : BaseService {
  Lagging() { forceInitialized = false; }
};

struct Waiting : KernelLoadedView {
  void OnKernelLoaded() override { ++loaded; }
  int loaded = 0;
};

struct AtLevelSeven : Component, ILogParameterValueRetriever {
  int LevelDisplay() const override { return 7; }
  std::string Mode() const override { return "endless"; }
};

class KernelTest : public AnalyticsTest {
 protected:
  template <class... Services>
  Kernel& Boot() {
    const Construction building(Root(), "");
    auto& kernel = building.node.Add<Kernel>();
    // The kernel asks this node for the level and mode, so AtLevelSeven can answer when it is
    // among the services. The services are added in the order of the template arguments, which the
    // lookup test relies on.
    kernel.parameterValueRetriever = building.node;
    (building.node.Add<Services>(), ...);
    return kernel;
  }
};

TEST_F(KernelTest, LoadsAtOnceAndRegistersItsServicesASecondLater) {
  Boot<Plain>();
  int fired = 0;
  Kernel::KernelLoaded().Action().Subscribe(Root(), [&] { ++fired; });
  auto& early = Root().AddChild().Add<Waiting>();
  EXPECT_FALSE(Kernel::IsReady());
  Wait(0.9);
  EXPECT_EQ(early.loaded, 1);
  EXPECT_EQ(Kernel::Resolve<Plain>()->registered, 0);

  auto& late = Root().AddChild().Add<Waiting>();
  Wait(0.2);
  EXPECT_EQ(Kernel::Resolve<Plain>()->registered, 1);
  // The view added after the load was told as well, and no one was told twice.
  EXPECT_THAT((std::vector{fired, early.loaded, late.loaded}), Each(1));
}

TEST_F(KernelTest, NamesALaggingServiceAndGivesUpAfterThirtySeconds) {
  StartService();
  Kernel& kernel = Boot<Plain, Lagging>();
  auto& view = Root().AddChild().Add<Waiting>();
  Wait(14.9);
  EXPECT_THAT(device.log, Not(Contains(HasSubstr("is not ready"))));
  // This makes 29.9 seconds in all: the lagging service has been named in the log, but the kernel
  // still waits. The next 0.4 seconds cross the limit of 30.
  Wait(15);
  EXPECT_THAT(device.log, Contains(EndsWith("is not ready Lagging")));
  EXPECT_EQ(view.loaded, 0);
  Wait(0.4);
  EXPECT_EQ(view.loaded, 1);
  EXPECT_THAT(Sent(), ElementsAre("service_not_ready name=Lagging"));

  // Asking for consent makes the kernel wait for its services again, now until the lagging one
  // reports that it is ready.
  kernel.CheckConsent();
  Wait(1);
  EXPECT_FALSE(Kernel::IsReady());
  Kernel::Resolve<Lagging>()->SetInitialized(true);
  Wait(0.2);
  EXPECT_TRUE(Kernel::IsReady());
}

TEST_F(KernelTest, ResolvingStopsAtTheFirstKeyThatIsABase) {
  Boot<Plain, Special>();
  EXPECT_NE(Kernel::Resolve<Special>(), nullptr);
  // Plain was added first and is a base of Special, so this lookup ends at Plain's entry, whose
  // service is no Special, and gives null.
  EXPECT_EQ(Kernel::ResolveDirty<Special>(), nullptr);
  EXPECT_EQ(Kernel::Resolve<Lagging>(), nullptr);
  Relaunch();
  Boot<Special, FiledAsPlain>();
  EXPECT_NE(Kernel::Resolve<FiledAsPlain>(), nullptr);
}

TEST_F(KernelTest, ClassesTheDeviceByItsMemory) {
  using enum DeviceSegment;
  // The values sit on both sides of the limits: 3000 and 7000 each belong to the higher class.
  for (const auto& [megabytes, segment] :
       {std::pair{2999, low_end}, {3000, mid_range_low}, {6999, mid_range_high}, {7000, high_end}}) {
    Relaunch();
    device.memory = megabytes;
    Boot<>();
    Frames();
    EXPECT_EQ(Kernel::segment(), segment) << megabytes;
  }
}

TEST_F(KernelTest, ReportsTheFrameRateInStepsOfThree) {
  StartService();
  Boot<>();
  // 18000 frames at 59.5 a second last about 302 seconds, enough for one report. The rate is
  // rounded down to a multiple of three, so 59.5 gives 57 and not 60.
  for (int i = 0; i < 18000; ++i) run->Frame(1 / 59.5);
  EXPECT_THAT(Sent(), ElementsAre("statistics fps_value=57"));
}

TEST_F(KernelTest, ShortcutsReachBothServices) {
  StartService();
  Boot<AtLevelSeven>();
  Kernel::LogInterstitial("win", {{"own", "x"}});
  Kernel::LogStartVideo("spin");
  Kernel::LogStartTutorial(2);
  // A negative step leaves the number off the event's name.
  Kernel::LogFinishTutorial(-1);
  EXPECT_THAT(Sent(), ElementsAre("show_interstitial own=x placement=win level#7 mode=endless",
                                  "show_video placement=spin", "start_tutorial_2", "finish_tutorial"));
  EXPECT_THAT(
      Attributed(),
      ElementsAre("af_ad_view own=x placement=win level? mode=endless af_adrev_ad_type=show_interstitial",
                  "show_interstitial", "show_video placement=spin af_adrev_ad_type=video",
                  "finish_tutorial"));
}

}  // namespace
}  // namespace hexpour
