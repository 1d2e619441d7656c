/*
 * Puts a game into a chosen state, plays it and reads the outcome. A test writes save files and
 * launches, or starts at home, and then waits until the tray is filled. Moves are chosen on a
 * rules model rebuilt from the live board before each one, and carried out through the driver.
 * Outcomes are read from the flow and level singletons, so those helpers need a launched game.
 */
#include "tests/support/board_journey.h"

#include <algorithm>
#include <climits>

#include "engine/device/preferences.h"
#include "engine/world/camera.h"
#include "game/foundation/game_manager.h"
#include "tools/levels/drawing.h"
#include "tools/levels/players.h"

namespace hexpour {

std::string BoardJourney::Column(std::initializer_list<std::string_view> slots) {
  std::string picture;
  for (std::string_view slot : slots) picture += fmt::format("{}\n\n", slot);
  return picture;
}

LevelData BoardJourney::LevelOn(std::string_view picture, int goal) {
  LevelData level{.HexaBlocks = DrawBoard(picture), .Colors = {HexaColor::Black}, .RateMaxs = {100}};
  SetGoal(level, 2, goal);
  // Comes after SetGoal, so that the level starts with its goal in place.
  level.RequirmentData.StartLevel();
  return level;
}

void BoardJourney::Resume(const LevelData& level) {
  // The player file holds one less than the level number: level 2 is stored as 1. Both files must
  // be written before Launch, which reads them.
  player.CurrentLevel = level.Level - 1;
  player.IsShowRemove = player.IsShowSwap = player.IsShowRoll = true;
  saved.Write(kPlayerFile, ToJson(player).Dump());
  saved.Write(kSessionFile, ToJson(level).Dump());
  Launch();
  AwaitTray();
}

void BoardJourney::AwaitTray() {
  WaitUntil([] { return std::ranges::any_of(Level().hexaGetBlocks, &HexaGetBlock::HasRuns); });
}

void BoardJourney::StartAtHome(int level) {
  player.CurrentLevel = level - 1;
  player.IsShowRemove = player.IsShowSwap = player.IsShowRoll = true;
  saved.Write(kPlayerFile, ToJson(player).Dump());
  Launch();
  AwaitScreen("home");
}

void BoardJourney::EnterEndless() {
  Prefs().SetInt("Rule", 1);
  Flow().LoadClassic();
  AwaitTray();
}

void BoardJourney::Settle() {
  WaitUntil(
      [] {
        // Both conditions are needed: the board can be at rest while a tray piece is still moving.
        return !Level().IsUnderWay() && std::ranges::none_of(Level().hexaGetBlocks, &HexaGetBlock::IsMoving);
      },
      120);
}

void BoardJourney::PlayLevel() {
  AwaitTray();
  // The popup is closed before the wait for isGamePlay, so that it cannot hold the level up.
  if (Shows("Popup_UnlockBooster.btnClose")) {
    TapWhenReady("Popup_UnlockBooster.btnClose");
    WaitUntil([this] { return !Shows("Popup_UnlockBooster.btnClose"); });
  }
  WaitUntil([] { return Flow().isGamePlay; });
  for (Settle(); Flow().isGamePlay; Settle()) {
    // The model can see the end before the game announces it. No move is left then, so this waits
    // for the flow to catch up.
    if (!PlaceBestPiece()) return WaitUntil([] { return !Flow().isGamePlay; });
  }
}

bool BoardJourney::PlaceBestPiece() {
  // The endless mode gets a goal that is out of reach, so that the model does not take it for won.
  const LevelRequirmentData endless{.HexaStackRequirment = INT_MAX};
  const Match match(Level().GetBoard().Slots(),
                    Flow().IsClassicMode ? endless : Level().resource->RequirmentData,
                    Level().CountRequirmentProcess());
  if (match.IsOver()) return false;
  const Move move = ReferencePlayer(match).Choose(match, TrayShown());
  game->Place(move.piece, move.slot);
  return true;
}

Tray BoardJourney::TrayShown() {
  // Reads the driver's state instead of the components, so that a piece has the same index here as
  // in Place.
  const Json state = game->State();
  Tray tray;
  for (int piece = 0; piece < kTraySize; ++piece) FromJson(state["tray"].AsArray()[piece], tray[piece].Datas);
  return tray;
}

// Means something only once a level has been played: whatever is neither in play nor lost counts
// as won.
bool BoardJourney::IsWon() { return !Flow().isGamePlay && !IsLost(); }

// A loss sets its level aside at once, a win only after a moment.
bool BoardJourney::IsLost() {
  return !Flow().isGamePlay && (Flow().IsClassicMode || !Level().resource) && IsFull(Level().GetBoard());
}

Vec2 BoardJourney::PixelOf(Vec3 point) {
  // Goes from world to screen to window, as the driver takes window points.
  return Screen().ToWindow(GameManager::Instance()->camera->WorldToScreenPoint(point));
}

void BoardJourney::Drag(int from, int to) {
  game->Down(PixelOf(from));
  game->Move(PixelOf(to));
  game->Up();
}

}  // namespace hexpour
