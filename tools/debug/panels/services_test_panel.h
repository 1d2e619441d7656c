#pragma once

#include "engine/ui/dropdown.h"
#include "sdk/kernel/core/kernel_loaded_view.h"
#include "sdk/kernel/values/player_prefs.h"

namespace hexpour {

// Works the advertisements, the remote defaults and the preferences by hand.
class ServicesTestPanel : public KernelLoadedView {
 public:
  void GetReward();

  Ref<Text> textCoin, logText;
  Ref<Node> panelAds;
  // The pages, and their tabs.
  std::vector<Ref<Node>> showPanels;
  std::vector<Ref<Button>> showButtons;
  Ref<Button> watchAdsButton, btnBannerShow, btnBannerHide, btnBannerSwitchNative, btnBannerSwitchAdaptive,
      btnShowInterstitial, btnDeleteAllPref, btnLogRemote;
  Ref<Dropdown> dropdownRemoteKey;
  PlayerPrefInt coin{"coin"};

 private:
  void Start() override;
  void OnKernelLoaded() override;

  void ShowCoin() { textCoin->SetNumber(coin.Value()); }
  void ShowPanel(size_t index);
  void LogRemote() const;
};

void BuildView(ServicesTestPanel& panel);

}  // namespace hexpour
