// What the home screen opens, at a press or by itself.
#include "engine/device/preferences.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/meta/achievements/popup_archirment.h"
#include "game/meta/battle_pass/popup_battle_pass.h"
#include "game/meta/daily/popup_daily.h"
#include "game/meta/lives/popup_lives.h"
#include "game/meta/offers/no_ads_offers.h"
#include "game/meta/piggy/popup_piggy.h"
#include "game/meta/profile/popup_profile.h"
#include "game/meta/spin/popup_spin.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/screens/home/menu_home.h"
#include "game/screens/home/popup_setting_home.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

// 0 once the player has been home at this level: from the next run on, the first visit brings the offer.
constexpr std::string_view kHoldsBackOfferKey = "ShowNoAds24h";
// Compared with the level number, not with CurrentLevel.
constexpr int kOfferLevel = 6;

}  // namespace

// The key is read before it is written, and that order delays the offer by a run. A first visit at
// level 6 reads the default 1, opens nothing and stores 0; the first visit of the next run reads 0
// and opens the offer. A player at CurrentLevel 0 leaves the key untouched.
void UIMainMenu::OnFirstVisit() {
  if (GameConfig::Data().CurrentLevel == 0) return;
  if (Prefs().GetInt(kHoldsBackOfferKey, 1) == 0) OpenDialog<Popup_NoAds24h>().CallStart();
  if (GameConfig::Data().LevelNumber() >= kOfferLevel) Prefs().SetInt(kHoldsBackOfferKey, 0);
}

void UIMainMenu::OpenDueFeature() {
  const DataConfig& player = GameConfig::Data();
  // Gathers handlers instead of opening popups on the spot, so that several due features do not
  // pile up on one visit.
  std::vector<Handler> due;
  // The tower waits while the battle pass is introduced.
  if (Popup_WinStreak::CheckShowOn() && player.LevelNumber() != kBattlePassLevel)
    due.push_back(&UIMainMenu::OnWinStreak);
  // Strictly above: at level 20 the pass has its own introduction, so a reward to claim counts
  // from 21 on.
  if (player.LevelNumber() > kBattlePassLevel && GameManager::Instance()->battlePassModel.CheckClaim()) {
    due.push_back(&UIMainMenu::OnBattlePass);
  }
  if (player.TimeCDDaily[0].empty() && !Module::CheckFirstDay()) due.push_back(&UIMainMenu::OnDaily);
  OpenOneDue(std::move(due));
}

void UIMainMenu::OpenOneDue(std::vector<Handler> due) {
  const DataConfig& player = GameConfig::Data();
  if (player.HasSpin()) due.push_back(&UIMainMenu::OnSpin);
  if (GameManager::Instance()->archirmentSave.CheckCollect() && player.LevelNumber() >= kFirstLevelAtHome) {
    due.push_back(&UIMainMenu::OnArchirment);
  }
  // One entry is drawn and the rest are dropped, to be gathered anew on a later visit: with the
  // streak, the daily gift and the wheel due, one of the three opens. The check for an empty list
  // must stay, since there would be no element to index.
  if (!due.empty()) (this->*due[Module::EasyRandom(static_cast<int>(due.size()))])();
}

void UIMainMenu::OnSetting() { OpenDialog<Popup_SettingHome>().CallStart(); }

// Goes through the tab bar, so that the shop's tab is marked and the other dialogs are closed as
// well.
void UIMainMenu::OnCoin() { MenuHome::Instance()->ShowShop(); }

void UIMainMenu::OnLive() { OpenDialog<Popup_Lives>().CallStart(); }

void UIMainMenu::OnPiggy() { OpenDialog<Popup_Piggy>().CallStart(); }

void UIMainMenu::OnProfile() { OpenDialog<Popup_Profile>().CallStart(); }

void UIMainMenu::OnRemoveAds() { OpenDialog<Popup_RemoveAds>().CallStart(); }

void UIMainMenu::OnDaily() { OpenDialog<Popup_Daily>().CallStart(); }

void UIMainMenu::OnSpin() { OpenDialog<Popup_Spin>().CallStart(); }

void UIMainMenu::OnArchirment() { OpenDialog<Popup_Archirment>().CallStart(); }

// Repeats the level gate of ShowGatedButtons, because this is also reached without a press, from
// OpenDueFeature and from the introduction. The popup is taken from its own instance rather than
// through OpenDialog.
void UIMainMenu::OnWinStreak() {
  if (GameConfig::Data().LevelNumber() < kWinStreakLevel && !GameManager::Instance()->IsTestUI) return;
  Popup_WinStreak::Instance()->CallStart();
}

void UIMainMenu::OnBattlePass() {
  if (GameConfig::Data().LevelNumber() < kBattlePassLevel && !GameManager::Instance()->IsTestUI) return;
  OpenDialog<Popup_BattlePass>().CallStart();
}

}  // namespace hexpour
