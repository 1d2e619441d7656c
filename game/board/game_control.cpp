// The flow of a level: starting, leaving, losing and winning it.
#include "game/board/game_control.h"

#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "game/board/board_events.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/level_control.h"
#include "game/board/level_file.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/meta/win_streak/streak_rules.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/dialogs/popup_game_over.h"
#include "game/screens/dialogs/popup_game_over_classic.h"
#include "game/screens/dialogs/popup_rule.h"
#include "game/screens/dialogs/popup_whoops.h"
#include "game/screens/dialogs/popup_win.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/interstitials.h"
#include "game/screens/level/popup_requirment.h"
#include "game/screens/level/ui_control.h"
#include "sdk/analytics/game_tracking.h"

namespace hexpour {
namespace {

// From the building of a board to its goal card, or to the start of an endless game.
constexpr float kOpeningSeconds = 1;

// A won board turns away while the camera draws back, and then its stacks shrink.
constexpr Vec3 kWinAngles{0, 120, 0};
constexpr float kWinTurnSeconds = 2;
constexpr float kWinZoomSeconds = 1;
// Counted from the win itself, so the stacks begin to go while the turn and the zoom are still
// running.
constexpr float kClearOutDelay = 0.5f;

LevelControl& Level() { return *LevelControl::Instance(); }
// A model must be loaded before this is used; LoadClassic sees to that before it builds a board.
LevelClassicModel& Classic() { return GameManager::Instance()->levelClassicModel.value(); }

// The level is no longer in progress; a revive can bring it back from the copy.
void SetLevelAside() {
  // The copy has to be taken before the reset, which drops the level it is made from.
  Level().resourceWin = Level().resource->GetValue();
  Level().resource.reset();
}

// The player may try the file again, or go home.
void ReportUnreadable(std::string_view path, Action load) {
  UIControl::Instance()->OnActive(false);
  auto& whoops = OpenDialog<Popup_Whoops>();
  whoops.txtDesc->SetText(fmt::format("Cannot load\n{}", path));
  // The dialog keeps its own copy of `load`, since the retry happens long after this call has
  // returned.
  whoops.eventReload = [load] { Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, load); };
  whoops.OnlyOneEventClose(LeaveForHome);
}

// Each level up to 30 counts, and then each tenth one up to 100: 40 does, 45 and 110 do not.
bool IsMilestone(int level) { return level <= 30 || (level <= 100 && level % 10 == 0); }

}  // namespace

void GameControl::ClearBoard() {
  ResetBreakAd();
  // The opening and the win sequence both wait under this one name. A step left pending would run
  // against a board that is gone.
  CancelInvoke(kFlowCall);
  winPending_ = false;
  Level().DespawnLevel();
}

void GameControl::LoadLevel(int index) {
  ClearBoard();
  IsClassicMode = false;
  // The old board is already cleared here, so a file that cannot be read leaves an empty board and
  // the dialog, and neither the new-game event nor OpenLevel is reached.
  try {
    Level().LoadLevel(ReadLevel(Assets(), index));
  } catch (const LevelError& error) {
    LogError("{}", error.what());
    return ReportUnreadable(LevelPath(index), [this, index] { LoadLevel(index); });
  }
  Module::Action_EventNewGame();
  OpenLevel();
}

void GameControl::LoadOldSession(LevelData data) {
  ClearBoard();
  IsClassicMode = false;
  Level().LoadLevel(std::move(data), LevelControl::Origin::Save);
  OpenLevel();
}

void GameControl::ResumeOrStart(std::optional<LevelData> session) {
  // A session whose Level is 0 counts as none, and the current level is read from its file
  // instead.
  if (session && session->Level != 0) return LoadOldSession(std::move(*session));
  LoadLevel(GameConfig::Data().CurrentLevel);
}

void GameControl::OpenLevel() {
  IsGenerateLevel = true;
  Invoke(kFlowCall, kOpeningSeconds, [this] { ShowRequirment(); });
  // Kept ahead of LogFisrtStartLevel: both look at a StartLevel key, and this call only reads it.
  board_events::LevelStarted();
  LogFisrtStartLevel(GameConfig::Data().LevelNumber());
}

void GameControl::LoadClassic() {
  GameManager& records = *GameManager::Instance();
  if (!records.levelClassicModel) records.LoadDataLevelClassic();
  // Checked before ClearBoard, so a failure leaves the board and the mode as they were.
  if (!records.levelClassicModel) return ReportUnreadable(kClassicTemplatePath, [this] { LoadClassic(); });
  ClearBoard();
  IsClassicMode = true;
  Level().LoadClassicMode();
  IsGenerateLevel = true;
  Invoke(kFlowCall, kOpeningSeconds, [this] { StartClassic(); });
  board_events::LevelStarted();
}

void GameControl::StartClassic() {
  UIControl::Instance()->CallStart();
  CameraFit::Instance()->SetHexaGet();
  timePlay_ = 0;
  // The tray is filled after SetHexaGet has put it in its place, and before play opens.
  Level().SetHexaGetBlocks();
  StartGame();
  if (IsFirstTime("Rule")) OpenDialog<Popup_Rule>().CallStart();
}

// Unlike StartClassic, this does not open play: the goal card comes first, and StartGame is a
// separate step.
void GameControl::ShowRequirment() {
  UIControl::Instance()->CallStart();
  CameraFit::Instance()->SetHexaGet();
  OpenDialog<Popup_Requirment>().CallStart();
}

void GameControl::StartGame() {
  isGamePlay = true;
  // From here on the camera refits in every LateUpdate, until GameOver stops it.
  CameraFit::Instance()->StartGame();
  Level().OnPlayStarted();
}

void GameControl::NewGame() {
  ClearBoard();
  Popup_Loading::Instance()->CallStart(Popup_Loading::kTime,
                                       [this] { LoadLevel(GameConfig::Data().CurrentLevel); });
}

void GameControl::QuitGame() {
  // Saved before ClearBoard despawns the level. An endless game is not saved at this point.
  if (!IsClassicMode) Level().SaveSession();
  ClearBoard();
  UIControl::Instance()->OnActive(false);
  Popup_Loading::Instance()->CallStart(Popup_Loading::kTime, [] { UIMainMenu::Instance()->CallStart(); });
}

void GameControl::GameOver() {
  // A loss is handled once: a second call finds the flag already false and returns, until
  // StartGame sets it again.
  if (!std::exchange(isGamePlay, false)) return;
  CameraFit::Instance()->GameOver();
  SoundManager::Instance()->PlayFx(Fx::GameOver);
  UIControl::Instance()->DismissDialogs();
  ResetBreakAd();
  if (IsClassicMode) {
    const LevelClassicModel& model = Classic();
    // The dialog gets its figures before ResetClassic, because `model` refers to the very object
    // that is renewed there.
    OpenDialog<Popup_GameOverClassic>().CallStart(model.CurrentScore, model.HighScore, model.GetValue());
    ResetClassic();
  } else {
    SetLevelAside();
    OpenDialog<Popup_GameOver>().CallStart(Level().CountRequirmentProcess());
  }
  board_events::LevelEnded(false);
  GameManager::Instance()->SaveSoon();
}

void GameControl::ResetClassic() {
  // A LevelError ends here in the log, so GameOver still goes on to report the loss and ask for a
  // save.
  try {
    Classic().SetNew(Assets());
  } catch (const LevelError& error) {
    LogError("{}", error.what());
  }
}

void GameControl::Revive() {
  // Reverses SetLevelAside, which must have run, as resourceWin is dereferenced. The copy is read
  // and not cleared.
  Level().resource = Level().resourceWin->GetValue();
  ReviveClassicMode();
}

void GameControl::ReviveClassicMode() {
  // The camera stopped following the board at the loss.
  CameraFit::Instance()->StartGame();
  Level().Revive();
}

void GameControl::GameWin() {
  ResetBreakAd();
  PoolingManager::Instance()->SpawnVFXConfettiFinish();
  // Following has to stop before the zoom starts, or LateUpdate would set the fitted size again in
  // each frame and cancel the zoom.
  CameraFit::Instance()->GameOver();
  CameraFit::Instance()->ZoomCameraEnd(kWinZoomSeconds, nullptr);
  Animate(Level().GetTrfPlane()).Rotate(kWinAngles, kWinTurnSeconds);
  // First link of a chain: after 0.5 seconds IEShowWin clears the stacks, and OnShowWin follows
  // when they are done. ClearBoard can break it at either wait.
  Invoke(kFlowCall, kClearOutDelay, [this] { IEShowWin(); });
  SetLevelAside();
  // Stays true until OnShowWin runs, or until ClearBoard abandons the win.
  winPending_ = true;
  board_events::LevelEnded(true);
  LogFisrtCompleteLevel(GameConfig::Data().LevelNumber());
}

void GameControl::IEShowWin() {
  // RemoveAllHexaBlock starts the clear-out and returns the seconds to wait before the win dialog.
  Invoke(kFlowCall, Level().RemoveAllHexaBlock(), [this] { OnShowWin(); });
}

void GameControl::OnShowWin() {
  winPending_ = false;
  DataConfig& player = GameConfig::Data();
  // The streak flags are read before ClimbWinStreak is handed the same player data.
  OpenDialog<Popup_Win>().CallStart(!player.IsNewEventWinStreak && player.IsUpStreak);
  ClimbWinStreak(player);
  CountArchirment(TypeArchirment::CompleteLevel);
  // The comparison is strict, so a win on kBattlePassLevel itself does not count.
  if (player.LevelNumber() > kBattlePassLevel) GameManager::Instance()->battlePassModel.UpdateProcess();
  GameManager::Instance()->SaveSoon();
}

void GameControl::LogFisrtStartLevel(int level) {
  // IsFirstTime stands first, so it is asked at every level, milestone or not. In
  // LogFisrtCompleteLevel the order is reversed, and && skips it for the other levels.
  if (IsFirstTime("StartLevel" + std::to_string(level)) && IsMilestone(level)) {
    QvnTavirTracking::LogEventStartLevel(level);
  }
}

void GameControl::LogFisrtCompleteLevel(int level) {
  if (IsMilestone(level) && IsFirstTime("CompleteLevel" + std::to_string(level))) {
    QvnTavirTracking::LogEventCompleteLevel(level);
  }
}

}  // namespace hexpour
