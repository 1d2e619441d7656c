#pragma once

#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/rules/tray.h"
#include "game/foundation/player_load.h"
#include "tests/support/journey.h"

namespace hexpour {

// The base of tests that play on the board and look at its components.
class BoardJourney : public Journey {
 protected:
  static constexpr std::string_view kPlayerFile = "data/Config/DataConfig.txt";
  static constexpr std::string_view kSessionFile = "data/Config/LevelSession.txt";
  static constexpr std::string_view kEndlessFile = "data/LevelClassic/LevelClassic.txt";

  // The picture of one column of slots, each the neighbour of the next.
  static std::string Column(std::initializer_list<std::string_view> slots);
  // A second level on a board drawn as for DrawBoard. Its tray deals single runs of black.
  static LevelData LevelOn(std::string_view picture, int goal = 1000);
  // Launches a game of `player` that was left in this level, and waits for its tray.
  void Resume(const LevelData& level);
  // Launches a game of `player` with this level number to play next, and waits for the home screen.
  void StartAtHome(int level);
  void AwaitTray();
  // Leaves the level in play for the endless mode.
  void EnterEndless();
  // Waits until nothing moves on the board or in the tray.
  void Settle();
  // The reference player places pieces through the driver until the level is won or lost.
  void PlayLevel();
  // One of its moves. False if the game is already decided.
  bool PlaceBestPiece();
  Tray TrayShown();

  static GameControl& Flow() { return *GameControl::Instance(); }
  static LevelControl& Level() { return *LevelControl::Instance(); }
  static HexaBlock& Slot(int slot) { return *Level().hexaBlocks.at(slot); }
  static int TilesOn(int slot) { return Slot(slot).GetData().GetCountHexa(); }
  static bool IsWon();
  static bool IsLost();
  static Vec2 PixelOf(Vec3 point);
  static Vec2 PixelOf(int slot) { return PixelOf(Slot(slot).GetNode().Position()); }

  void Click(int slot) { Drag(slot, slot); }
  void Drag(int from, int to);

  DataConfig player = LoadPlayer(std::nullopt, "").data;
};

}  // namespace hexpour
