// What the home screen opens, at a press or by itself.
#include "engine/device/preferences.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/meta/profile/popup_profile.h"
#include "game/screens/home/menu_home.h"
#include "game/screens/home/popup_setting_home.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

// 0 once the player has been home at this level: from the next run on, the first visit brings the offer.
constexpr std::string_view kHoldsBackOfferKey = "ShowNoAds24h";
constexpr int kOfferLevel = 6;

}  // namespace

void UIMainMenu::OnFirstVisit() {
  if (GameConfig::Data().LevelNumber() >= kOfferLevel) Prefs().SetInt(kHoldsBackOfferKey, 0);
}

// One at most, drawn from those that have something for the player.
void UIMainMenu::OpenDueFeature() {
  const DataConfig& player = GameConfig::Data();
  std::vector<Handler> due;
  if (player.TimeCDDaily[0].empty() && !Module::CheckFirstDay()) due.push_back(&UIMainMenu::OnDaily);
  if (player.CurrentSpin >= player.MaxSpin) due.push_back(&UIMainMenu::OnSpin);
  if (!due.empty()) (this->*due[Module::EasyRandom(static_cast<int>(due.size()))])();
}

void UIMainMenu::OnSetting() { OpenDialog<Popup_SettingHome>().CallStart(); }

void UIMainMenu::OnCoin() { MenuHome::Instance()->ShowShop(); }

void UIMainMenu::OnLive() {}

void UIMainMenu::OnPiggy() {}

void UIMainMenu::OnProfile() { OpenDialog<Popup_Profile>().CallStart(); }

void UIMainMenu::OnRemoveAds() {}

void UIMainMenu::OnDaily() {}

void UIMainMenu::OnSpin() {}

void UIMainMenu::OnArchirment() {}

void UIMainMenu::OnWinStreak() {}

void UIMainMenu::OnBattlePass() {}

}  // namespace hexpour
