/*
 * Loads the player's records at start-up, chooses the first screen and writes the records back.
 * CallStart loads first, then hands the same loading time to the pooling and the splash; the
 * splash gets Route as its callback, which sets IsInit and opens either the home screen or a
 * level. IsInit gates SaveSoon and the saves on losing focus and on quitting, but SaveData itself
 * does not check it.
 */
#include "game/foundation/game_manager.h"

#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/level_file.h"
#include "game/board/pooling_manager.h"
#include "game/board/saved_boards.h"
#include "game/foundation/custom_file.h"
#include "game/foundation/module.h"
#include "game/foundation/player_load.h"
#include "game/screens/curtains/popup_splash.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"
#include "sdk/analytics/game_tracking.h"

namespace hexpour {
namespace {

constexpr std::string_view kPlayerFolder = "Config", kPlayerFile = "DataConfig";
constexpr std::string_view kRankedFolder = "Ranked", kRankedFile = "Ranked";
constexpr std::string_view kSaveCall = "SaveData";

}  // namespace

void GameManager::CallStart() {
  // The config comes first: the loading time below is read from it, and it may hold back all
  // saving for the run.
  LoadingDataConfig();
  LoadingDataArchirment();
  LoadingDataBattlePass();
  LoadDataLevelClassic();
  LoadDataRanked();
  const float time = GameConfig::Data().TimeLoading;
  PoolingManager::Instance()->CallStart(time);
  Popup_Splash::Instance()->CallStart(time, [this] { Route(); });
}

void GameManager::Route() {
  GameControl& game = *GameControl::Instance();
  game.ResetBreakAd();
  // Set before any screen starts, so that what the screens change from here on can be saved.
  IsInit = true;
  game.CallStart();

  std::optional<LevelData> session = LoadLevelSession();
  // Home opens only if there is no stored session and CurrentLevel is not 0. A player at level 0
  // goes straight into play, and a stored session is resumed at any level.
  if (!session && GameConfig::Data().CurrentLevel != 0) return UIMainMenu::Instance()->CallStart();
  UIMainMenu::Instance()->OnHide();
  UIControl::Instance()->CallStart();
  game.ResumeOrStart(std::move(session));
}

void GameManager::LoadingDataConfig() {
  std::optional<DataConfig> saved = CustomFile<DataConfig>::Load(kPlayerFolder, kPlayerFile);
  // The other files are that player's too; a new player's run must not write over them.
  if (SavedFile::IsHeldBack(kPlayerFolder, kPlayerFile)) {
    LogWarning("The player's record could not be read, so nothing is saved in this run");
    SavedFile::HoldBackAll();
  }
  // An empty `saved` gives a new player. The record holds stamps, not seconds left, so the
  // countdowns worked out from them are handed to GameControl separately.
  LoadedPlayer player = LoadPlayer(std::move(saved), Module::UtcNow());
  GameConfig::SetData(std::move(player.data));
  GameControl& clock = *GameControl::Instance();
  clock.CountDownLive = player.CountDownLive;
  clock.CountDownTimeDaily = player.CountDownTimeDaily;
  clock.CountDownInfinity = player.CountDownInfinity;
  clock.CountDownWinStreak = player.CountDownWinStreak;
  clock.CountDownRank = player.CountDownRank;
}

void GameManager::LoadDataLevelClassic() {
  try {
    levelClassicModel = LoadClassicModel();
  } catch (const LevelError& error) {
    // The error ends here and start-up goes on, with levelClassicModel still none.
    LogError("{}", error.what());
  }
}

void GameManager::LoadDataRanked() {
  auto saved = CustomFile<RankedModel>::Load(kRankedFolder, kRankedFile);
  rankedModel = saved ? std::move(*saved) : RankedModel::NewLeague();
}

void GameManager::SaveData() const {
  CustomFile<DataConfig>::Save(GameConfig::Data(), kPlayerFolder, kPlayerFile);
  LevelControl::Instance()->SaveSession();
  SaveArchirment();
  SaveBattlePass();
  SaveLevelClassic();
  SaveRanked();
}

void GameManager::SaveSoon() {
  // One pending call serves every request made before it runs, so three coin changes in a row lead
  // to one write. The check for play sits inside the callback, because the state at that moment
  // decides, not the state at the request.
  if (!IsInit || IsInvoking(kSaveCall)) return;
  Invoke(kSaveCall, RealSeconds(0), [this] {
    if (!GameControl::Instance()->IsInPlay()) SaveData();
  });
}

void GameManager::SaveLevelClassic() const {
  // When ClassicToSave returns nothing, no write is made.
  if (const auto model = LevelControl::Instance()->ClassicToSave()) SaveClassicModel(*model);
}

void GameManager::SaveRanked() const {
  CustomFile<RankedModel>::Save(rankedModel, kRankedFolder, kRankedFile);
}

void GameManager::OnApplicationFocus(bool focused) {
  // Unlike SaveSoon, this saves in the middle of a level too.
  if (IsInit && !focused) SaveData();
  if (IsInit && focused && GameControl::Instance()->isCountBreakAd) GameControl::Instance()->ShowBreakAd();
}

void GameManager::OnApplicationQuit() {
  if (IsInit) SaveData();
  QvnTavirTracking::LogEventAppSpentTime("", GameControl::Instance()->TimeGame());
}

}  // namespace hexpour
