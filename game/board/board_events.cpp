/*
 * Reports the start and the end of a level to analytics, taking the mode from GameControl, the
 * booster count from LevelControl and the first-time flags from preferences.
 */
#include "game/board/board_events.h"

#include "engine/device/preferences.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/foundation/player_events.h"

namespace hexpour::board_events {

void LevelStarted() {
  // Without a stored current_abtest the default of 1 applies, and the mode reads "classic_1".
  const std::string mode = GameControl::Instance()->IsClassicMode
                               ? "endless"
                               : "classic_" + std::to_string(Prefs().GetInt("current_abtest", 1));
  // This only reads the preference, so reporting a start does not itself change the answer for the
  // next one.
  const bool first = Prefs().GetInt("StartLevel" + LevelText()) == 0;
  QvnTavirTracking::LogEventLevelStart(mode, LevelText(), "", "", 0, first);
}

void LevelEnded(bool won) {
  const GameControl& game = *GameControl::Instance();
  const bool endless = game.IsClassicMode;
  const int boosters = endless ? 0 : LevelControl::Instance()->CountUseBoosterOneLevel();
  const std::string key = "EndLevel" + LevelText();
  const bool first = endless ? Prefs().GetInt(key) == 0 : IsFirstTime(key);
  QvnTavirTracking::LogEventLevelEnd(endless ? "endless" : "classic", LevelText(), "", boosters,
                                     game.TimePlay(), 0, "", 0, first, 0, 0, won, won ? "" : "out of space");
}

}  // namespace hexpour::board_events
