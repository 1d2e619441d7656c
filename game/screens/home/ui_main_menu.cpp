/*
 * Runs the home screen from its showing to the start of a level. CallStart picks what may open by
 * itself, writes the level and activates the screen; OnEnable then draws the rest from the
 * player's data and subscribes to later changes, and OnDisable takes that back. The tab bar, the
 * stage and the buildings are switched on and off together with the screen. OnPlay and OnClassic
 * hide it and hand the loading of the board to the loading popup.
 */
#include "game/screens/home/ui_main_menu.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/board/saved_boards.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/meta/building/building_manager.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/home/home_stage.h"
#include "game/screens/home/menu_home.h"
#include "game/screens/interstitials.h"
#include "game/screens/level/ui_control.h"
#include "game/screens/widgets/countdown_label.h"

namespace hexpour {
namespace {

// The time left of an event, or what the player has yet to reach.
void AddEventCountdown(Text& text, int GameControl::*seconds, int level) {
  // The level is looked up whenever the label asks for its text, so the label changes over by
  // itself. With a required level of 15, a player at 12 reads "Unlock lv 15", and one at 15 sees
  // the countdown. The member pointer says which of GameControl's counters to read, and
  // GameControl is not touched before the level is reached.
  CountdownLabel::AddTo(text, [seconds, level] {
    return GameConfig::Data().LevelNumber() < level
               ? fmt::format("Unlock lv {}", level)
               : Module::EventCountdown((*GameControl::Instance()).*seconds);
  });
}

}  // namespace

void UIMainMenu::Awake() {
  Instance() = this;
  SetActive(false);
  CountdownLabel::AddTo(*txtCDArchirment, &GameControl::CountDownArchirment);
  AddEventCountdown(*txtValueWinStreak, &GameControl::CountDownWinStreak, kWinStreakLevel);
  AddEventCountdown(*txtValueBattlePass, &GameControl::CountDownBattlePass, kBattlePassLevel);
}

void UIMainMenu::Start() {
  const std::pair<UIButton*, Handler> bindings[] = {
      {btnSetting, &UIMainMenu::OnSetting},
      {btnLive, &UIMainMenu::OnLive},
      {btnCoin, &UIMainMenu::OnCoin},
      {btnDaily, &UIMainMenu::OnDaily},
      {btnSpin, &UIMainMenu::OnSpin},
      {btnPiggy, &UIMainMenu::OnPiggy},
      {btnProfile, &UIMainMenu::OnProfile},
      {btnWinStreak, &UIMainMenu::OnWinStreak},
      {btnBattlePass, &UIMainMenu::OnBattlePass},
      {btnRemoveAds, &UIMainMenu::OnRemoveAds},
      {btnPreBuilding, &UIMainMenu::OnPreBuilding},
      {btnNextBuilding, &UIMainMenu::OnNextBuilding},
      {btnPlay, &UIMainMenu::OnPlay},
      {btnArchirment, &UIMainMenu::OnArchirment},
      {btnClassicMode, &UIMainMenu::OnClassic},
  };
  // Binding this to the member pointer leaves a call without arguments, so every handler in the
  // table must be a void method that takes none.
  for (const auto& [button, handler] : bindings) button->SetUpEvent(std::bind_front(handler, this));
}

void UIMainMenu::OnEnable() {
  // The introductions after a win raise this blocker during their pauses; the screen starts
  // without it so that presses get through.
  trfPending->SetActive(false);
  // Again and again, since a banner that loads later shows itself.
  HideBanner();
  InvokeRepeating("HideBanner", 1, 1, HideBanner);

  // These three are called once below for the present values and then given to the events, so the
  // first drawing and later changes share the same code.
  const auto showCoins = [this] { txtCoin->SetNumber(Module::DrCoin()); };
  const auto showName = [this](const std::string& name) { txtName->SetText(name); };
  const auto showAvatar = [this](const std::string& avatar) {
    imgAvatar->sprite = GameControl::Instance()->GetIconAvatarByName(avatar);
  };
  showCoins();
  showName(GameConfig::Data().Name);
  showAvatar(GameConfig::Data().Avatar);
  OnNoticeDaily();
  OnNoticeArchirment();
  Module::Event_NoticeCoin().Subscribe(*this, showCoins);
  Module::Event_ChangeName().Subscribe(*this, showName);
  Module::Event_ChangeAvatar().Subscribe(*this, showAvatar);
  Module::Event_NoticeDaily().Subscribe(*this, [this] { OnNoticeDaily(); });

  MenuHome::Instance()->SetActive(true);
  // Marks the Home tab and turns the ranked canvas off, whatever tab was chosen before.
  MenuHome::Instance()->CallStart();
  uiHeart->CallStart();
  ShowLevelPath();
  ShowGatedButtons();
  stage->SetActive(true);
  if (BuildingManager::Instance()) BuildingManager::Instance()->SetActive(true);
}

// Mirrors OnEnable: a subscription added there needs its counterpart here, or its handler would go
// on serving a hidden screen. The checks cover a tab bar, buildings or a stage that do not exist
// at this moment.
void UIMainMenu::OnDisable() {
  CancelInvoke("HideBanner");
  Module::Event_NoticeCoin().Unsubscribe(*this);
  Module::Event_ChangeName().Unsubscribe(*this);
  Module::Event_ChangeAvatar().Unsubscribe(*this);
  Module::Event_NoticeDaily().Unsubscribe(*this);
  if (MenuHome::Instance()) MenuHome::Instance()->SetActive(false);
  if (BuildingManager::Instance()) BuildingManager::Instance()->SetActive(false);
  if (stage) stage->SetActive(false);
}

void UIMainMenu::CallStart() {
  // The exchange returns the old value while setting the flag. The first call of a run gets false
  // and goes to OnFirstVisit; later calls get true and go to OpenDueFeature.
  std::exchange(IsNoAds24h, true) ? OpenDueFeature() : OnFirstVisit();

  DataConfig& player = GameConfig::Data();
  txtLevel->SetText(fmt::format("Level {}", player.LevelNumber()));
  SetActive(true);
  // Caps the stored amount itself, not just what is shown, and does so before OnNoticePiggy reads
  // it.
  player.CurrentPigy = std::min(player.CurrentPigy, kPiggyCapacity);
  OnNoticePiggy();
  OnNoticeSpin();
}

// The test mode opens the endless mode, the win streak and the battle pass early; the first two
// buttons go by the level alone.
void UIMainMenu::ShowGatedButtons() {
  const DataConfig& player = GameConfig::Data();
  const int level = player.LevelNumber();
  const bool testing = GameManager::Instance()->IsTestUI;
  btnArchirment->SetActive(level >= kArchirmentLevel);
  btnSpin->SetActive(level >= kSpinLevel);
  btnClassicMode->SetActive(testing || level >= kClassicLevel);
  btnWinStreak->SetActive(testing || level >= kWinStreakLevel);
  btnBattlePass->SetActive(testing || level >= kBattlePassLevel);
  // Clamped because a streak may run past the maximum; the bar then stays full.
  imgValueWinStreak->fill =
      Clamp01(static_cast<float>(player.CurrentStateWinStreak) / Module::LevelMaxWinStreak);
  imgValueBattlePass->fill =
      static_cast<float>(GameManager::Instance()->battlePassModel.CurrentTier().ID) / kPassTiers;
}

void UIMainMenu::ShowLevelPath() {
  // With CurrentLevel at 7 the labels read 7, 8, 9 and so on, for as many as the path has.
  int64_t level = GameConfig::Data().CurrentLevel;
  for (Text* label : txtLevelSelects) label->SetNumber(level++);
}

void UIMainMenu::OnNoticePiggy() {
  txtProcessPiggy->SetText(GameConfig::Data().PiggyText());
  imgProcessPiggy->fill = GameConfig::Data().PiggyFill();
}

void UIMainMenu::OnNoticeSpin() {
  const DataConfig& player = GameConfig::Data();
  const bool full = player.HasSpin();
  // Progress beyond the goal is not shown: 7 with a goal of 5 reads "5/5".
  txtProcessSpin->SetText(fmt::format("{}/{}", std::min(player.CurrentSpin, player.MaxSpin), player.MaxSpin));
  imgProcessSpin->fill = full ? 1 : static_cast<float>(player.CurrentSpin) / player.MaxSpin;
  trfNotiSpin->SetActive(full);
}

// An empty first timer is also what OpenDueFeature tests before it offers the daily popup, so the
// badge and the offer go by the same sign.
void UIMainMenu::OnNoticeDaily() { trfNotiDaily->SetActive(GameConfig::Data().TimeCDDaily[0].empty()); }

void UIMainMenu::OnNoticeArchirment() {
  trfNoticeArchirment->SetActive(GameManager::Instance()->archirmentSave.HasNews());
}

void UIMainMenu::OnPlay() {
  // Without a life, and without a running time of endless lives, the press leads to the lives
  // popup and the home screen stays.
  if (Module::DrLive() <= 0 && GameConfig::Data().TimeInfinitiCount.empty()) return OnLive();
  OnHide();
  // The callback captures nothing and reaches everything through the instances, so it does not
  // depend on this screen, which is already hidden. The level's interface starts before the board
  // is resumed or begun.
  Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, [] {
    UIControl::Instance()->CallStart();
    GameControl::Instance()->ResumeOrStart(LoadLevelSession());
  });
}

// Unlike OnPlay it asks for no life and loads no saved session.
void UIMainMenu::OnClassic() {
  OnHide();
  Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, [] {
    UIControl::Instance()->CallStart();
    GameControl::Instance()->LoadClassic();
  });
}

}  // namespace hexpour
