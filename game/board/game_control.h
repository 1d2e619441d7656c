#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/draw/sprite.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/level_data.h"
#include "game/foundation/singleton.h"
#include "game/meta/achievements/type_archirment.h"

namespace hexpour {

// Takes the player from level to level, keeps the one-second clock, and holds the board's materials.
class GameControl : public Singleton<GameControl> {
 public:
  // The flow of a level: game_control.cpp.
  void LoadLevel(int index);
  void LoadOldSession(LevelData data);
  // The saved level in progress if there is one to resume, and else the player's level from its start.
  void ResumeOrStart(std::optional<LevelData> session);
  void LoadClassic();
  // Removes the board, and whatever was still to happen to it.
  void ClearBoard();
  // Gives the endless record a new game. Its high score stays.
  void ResetClassic();
  void ShowRequirment();
  void StartGame();
  void NewGame();
  void QuitGame();
  void GameOver();
  void GameWin();
  void IEShowWin();
  void OnShowWin();
  // The won level has been set aside, but its dialog has yet to move the player on.
  bool IsWinPending() const { return winPending_; }
  void Revive();
  void ReviveClassicMode();
  // Each is reported once, and only for the early levels.
  void LogFisrtStartLevel(int level);
  void LogFisrtCompleteLevel(int level);

  // The clock: game_control_clock.cpp.
  void CallStart();
  void CountTime();
  void ResetBreakAd();
  // Opens the break dialog, if an advertisement may be shown.
  void ShowBreakAd();
  // Seconds in this level, and since the clock started.
  int TimePlay() const { return timePlay_; }
  void SetTimePlay(int seconds) { timePlay_ = seconds; }
  int TimeGame() const { return timeGame_; }
  void SetTimeGame(int seconds) { timeGame_ = seconds; }

  // The look: game_control_lookups.cpp.
  const Material& GetMaterialByHexaColor(HexaColor color) const;
  const Material& GetMaterialHexaSelection(bool on) const { return matOnOffSelection[on ? 0 : 1]; }
  const Material& GetMaterialLock() const { return matLock; }
  const Mesh* GetMeshHexaCtrol() const { return mesh1; }
  Color GetColorText(HexaColor color) const;
  // Type 2 changes to the second set of tiles.
  void SwitchColor(int type);
  // The first avatar stands in for an unknown name.
  const Sprite& GetIconAvatarByName(std::string_view name) const;
  const std::vector<Sprite>& GetIconAvatars() const { return sprAvatars; }
  const Sprite& GetIconArchirmentByType(TypeArchirment type) const {
    return sprIconArchirments[static_cast<int>(type)];
  }

  // By HexaColor.
  std::vector<Material> matColors, mat2Colors;
  std::vector<Color> colorsText;
  // The highlighted slot, then the plain one.
  std::vector<Material> matOnOffSelection;
  Material matLock;
  std::vector<Sprite> sprAvatars, sprIconArchirments;
  const Mesh* mesh1 = nullptr;
  const Mesh* mesh2 = nullptr;

  // The board takes input and runs its chain.
  bool isGamePlay = false;
  // A board has been built and not yet cleared.
  bool IsGenerateLevel = false;
  // A level is being played, and its records change in the middle of its chains.
  bool IsInPlay() const { return isGamePlay && IsGenerateLevel; }
  bool IsClassicMode = false;

  // Seconds of play toward the break advertisement, counted from a level's first collection.
  int CountBreakAd = 0;
  bool isCountBreakAd = false;
  // When the last interstitial was shown, or else when the clock started.
  std::string TimeGapInter;

  // Seconds left.
  int CountDownLive = 0;
  int CountDownTimeDaily = 0;
  int CountDownInfinity = 0;
  int CountDownWinStreak = 0;
  int CountDownArchirment = 0;
  int CountDownBattlePass = 0;
  int CountDownRank = 0;
  // Raised at the end of every tick.
  Signal<> eventCountDown;

 private:
  // The name of the timed calls that end with the board.
  static constexpr std::string_view kFlowCall = "Flow";

  void OpenLevel();
  void StartClassic();
  void CountLives();
  void CountPeriods();

  int timePlay_ = 0;
  int timeGame_ = 0;
  bool winPending_ = false;
};

void BuildView(GameControl& game);

}  // namespace hexpour
