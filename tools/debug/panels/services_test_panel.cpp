/*
 * Gives the buttons of the services test scene their work. Start wires what needs no ads: the coin
 * counter, the list of remote keys and the tabs. OnKernelLoaded wires the ad buttons and the
 * wiping of preferences. The coin preference is the shared state: a video's reward raises it, and
 * the counter is redrawn from it.
 */
#include "tools/debug/panels/services_test_panel.h"

#include "engine/device/preferences.h"
#include "sdk/ads/ads_log.h"
#include "sdk/kernel/remote/remote_config_controller.h"
#include "tools/debug/panels/test_ads.h"

namespace hexpour {
namespace {

constexpr int kVideoCoins = 100;
constexpr int kKeysListed = 10;

std::string DefaultText(const BaseRemoteConfigDefault* entry) {
  if (!entry) return "";
  switch (entry->dataType) {
    case DataType::Int: return std::to_string(entry->GetDefaultInt(true));
    case DataType::Float: return fmt::format("{}", entry->GetDefaultFloat(true));
    case DataType::Boolean: return std::string(TrueOrFalse(entry->GetDefaultBoolean(true)));
    default: return entry->GetDefaultString(true);
  }
}

}  // namespace

void ServicesTestPanel::Start() {
  KernelLoadedView::Start();
  // The subscription covers later changes; ShowCoin draws the value that is already stored.
  coin.OnChanged.Subscribe(*this, [this](int value) { textCoin->SetNumber(value); });
  ShowCoin();

  // The options are the keys numbered 0 to 9 in order, so an option's index is its key's number.
  // LogRemote casts it straight back, and a sorted or filtered list would break that.
  std::vector<std::string> keys;
  for (int key = 0; key < kKeysListed; ++key) keys.emplace_back(NameOf(static_cast<RemoteConfigKey>(key)));
  dropdownRemoteKey->SetOptions(std::move(keys));
  btnLogRemote->onClick.Subscribe(*this, [this] { LogRemote(); });
  for (size_t i = 0; i < showButtons.size(); ++i)
    showButtons[i]->onClick.Subscribe(*this, [this, i] { ShowPanel(i); });
}

void ServicesTestPanel::OnKernelLoaded() {
  watchAdsButton->interactable = TestAds().IsVideoAdsReady();
  // The line above reads the state once, and from here each report from the ads replaces it.
  TestAds().AddOnVideoLoaded(*this, [this](bool loaded) { watchAdsButton->interactable = loaded; });
  // The reward may arrive after the panel has gone, so the callback holds a Ref and checks it
  // before paying.
  watchAdsButton->onClick.Subscribe(*this, [panel = Ref(this)] {
    TestAds().ShowVideoAds(
        [panel] {
          if (panel) panel->GetReward();
        },
        TavirLogVideoRewarded());
  });
  btnBannerShow->onClick.Subscribe(*this, [] { TestAds().ShowBanner(); });
  btnBannerHide->onClick.Subscribe(*this, [] { TestAds().HideBanner(); });
  btnBannerSwitchNative->onClick.Subscribe(*this, [] { TestAds().SwitchBanner(true); });
  btnBannerSwitchAdaptive->onClick.Subscribe(*this, [] { TestAds().SwitchBanner(false); });
  btnShowInterstitial->onClick.Subscribe(*this, [] { ShowTestInterstitial(/*conditionLevel=*/false); });
  btnDeleteAllPref->onClick.Subscribe(*this, [this] {
    // This goes past `coin`, so the counter is redrawn by hand.
    Prefs().DeleteAll();
    ShowCoin();
  });
}

void ServicesTestPanel::GetReward() { coin.SetValue(coin.Value() + kVideoCoins); }

void ServicesTestPanel::ShowPanel(size_t index) {
  for (size_t i = 0; i < showPanels.size(); ++i) showPanels[i]->SetActive(i == index);
}

void ServicesTestPanel::LogRemote() const {
  const auto key = static_cast<RemoteConfigKey>(dropdownRemoteKey->Value());
  LogService("{}: {}", NameOf(key),
             DefaultText(RemoteConfigController::Instance()->GetDefault(key, /*log=*/false)));
}

}  // namespace hexpour
