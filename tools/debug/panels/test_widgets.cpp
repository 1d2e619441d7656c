/*
 * Holds the behaviour of the test scene's small components. Those that sit on a button subscribe
 * to its click in Start, and a press then runs a kit function or toggles a popup. TextRemoteConfig
 * works by polling instead, and TestGameManager acts once the kernel has loaded.
 */
#include "tools/debug/panels/test_widgets.h"

#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "sdk/ads/ads_log.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/kernel/remote/remote_config_helper.h"
#include "tools/debug/panels/test_ads.h"

namespace hexpour {
namespace {

// Gives the first fetch time to end.
constexpr double kSecondsBeforeRemoteText = 3;

// The owner must sit on the same node as the button it listens to.
void OnOwnClick(Component& owner, Action action) {
  Ref(owner.GetNode().Get<Button>())->onClick.Subscribe(owner, std::move(action));
}

void LogStatistics() {
  LogService("refreshRate:{}", Screen().GetDisplay().refreshRate);
  LogService("Screen.safeArea.height:{}", Screen().SafeArea().Size().y);
  LogService("Screen.height:{}", Screen().Size().y);
}

void PostLevelStart(int level) {
  TavirLogLevelStart start;
  start.level = level;
  start.Post();
}

// The kernel may be ready before analytics, which would drop the event.
Routine PostStart() {
  while (!FireBaseController::DependencyStatusAvailable()) co_await NextFrame();
  FireBaseController::LogEvent("start_game");
}

}  // namespace

void BuiltInButtonTestSdk::Start() {
  OnOwnClick(*this, [this] { OnClick(); });
}

void BuiltInButtonTestSdk::Handler(BuiltInFunctionTestSdk function) {
  using enum BuiltInFunctionTestSdk;
  switch (function) {
    case FillTestAds: return TestAds().EnableTestAdsThenClearAds();
    case DisableNoAds: return TestAds().DisableNoAds();
    case ShowAdsIds: return TestAds().ShowAdsIds();
    case ShowStatistics: return LogStatistics();
    case Vibrate: return;
    case AdmobInspector: return TestAds().ShowDebugInspector();
    // The panel's own interstitial button passes false here, so the two can be compared.
    case ShowInters: return ShowTestInterstitial(/*conditionLevel=*/true);
    case LogStartLevel1000: return PostLevelStart(1000);
    case OnScreenDebugLog: return Kernel::kernel()->AddOnScreenDebugLog();
    case OnScreenUiDebugLog: return Kernel::kernel()->AddOnScreenDebugLog2();
  }
  // Each member returns from the switch, so only a number without a member gets here, such as 1,
  // which the enumeration leaves out.
  throw std::out_of_range(fmt::format("{} is no built-in test function", static_cast<int>(function)));
}

void SetPlayerPref::Start() {
  input->SetText(Prefs().GetString(playerPrefKey));
  button->onClick.Subscribe(*this, [this] { Prefs().SetString(playerPrefKey, input->GetText()); });
}

void ShowTestPopupButton::Start() {
  OnOwnClick(*this, [this] { Toggle(); });
}

void ShowTestPopupButton::Toggle() {
  // A popup set beforehand is kept; otherwise the first one found is remembered, so that it can be
  // shown again after it was hidden. With none in the scene a press does nothing.
  if (!testPopup) testPopup = FindInScene<TestPopup>();
  if (testPopup) testPopup->SetActive(!testPopup->ActiveSelf());
}

void TextRemoteConfig::Start() {
  for (const auto& component : GetNode().Components()) {
    // The first text on the node becomes Text1 and a later one Text2. With a single text Text2
    // stays empty, and Update passes it over.
    if (auto* text = dynamic_cast<Text*>(component.get())) (Text1 ? Text2 : Text1) = text;
  }
}

void TextRemoteConfig::Update() {
  if (Time().Now() <= kSecondsBeforeRemoteText) return;
  // Built anew in every frame, so a value that changes later shows without a signal. With
  // `useString` the key only labels the line and the value is looked up by `stringKey`:
  // "game_play_level_log= log_paid_ad_array" and then the value.
  const std::string line =
      useString
          ? fmt::format("{}= {} {}", NameOf(key), stringKey, RemoteConfigHelper::GetValueString(stringKey))
          : fmt::format("{}= {}", NameOf(key), RemoteConfigHelper::GetValueDouble(key));
  if (Text1) Text1->SetText(line);
  if (Text2) Text2->SetText(line);
}

void TestGameManager::OnKernelLoaded() {
  TestAds().CheckShowBanner();
  StartRoutine(PostStart());
}

}  // namespace hexpour
