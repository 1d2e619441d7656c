#pragma once

#include "game/board/hexa_data.h"

namespace hexpour {

class FileStore;

// A level's goal: tiles to collect and locks to open.
struct LevelRequirmentData {
  int HexaStackRequirment = 0;
  int HexaWoodRequirment = 0;
  int HexaIceRequirment = 0;
  // The locks still to open in this play.
  int CurrentHexaWoodRequirment = 0;
  int CurrentHexaIceRequirment = 0;

  HEXPOUR_RECORD(HexaStackRequirment, HexaWoodRequirment, HexaIceRequirment, CurrentHexaWoodRequirment,
                 CurrentHexaIceRequirment);

  void StartLevel();
  // Counts `wood` and `ice` more locks as opened, then tells whether `stack` tiles meet the goal.
  bool CheckDone(int stack, int wood, int ice);
  // The totals alone, with no lock left to open: this is how a revive waives the lock goals.
  LevelRequirmentData GetValue() const;
};

// A numbered level: what its file holds, the live state of its board and what is saved of it.
struct LevelData {
  int Level = 0;
  std::string Name;
  std::string Description;
  // Tiles to collect.
  int LevelRequirment = 0;
  int TimePlay = 0;
  LevelRequirmentData RequirmentData;
  SlotList HexaBlocks;
  // The tray's colours, in the order in which they come into play.
  std::vector<HexaColor> Colors;
  std::vector<int> RateMins;
  // The chance in percent that a tray piece has one run, two runs, and so on.
  std::vector<int> RateMaxs;
  // The progress at which each of `Colors` comes into play.
  std::vector<int> ShowByRequirments;
  // Its `HexaStackRequirment` is the tiles collected so far.
  LevelRequirmentData SaveRequirmentSession;

  HEXPOUR_RECORD(Level, Name, Description, LevelRequirment, TimePlay, RequirmentData, HexaBlocks, Colors,
                 RateMins, RateMaxs, ShowByRequirments, SaveRequirmentSession);

  // The copy that is kept across a win or a loss. It shares this level's slots.
  LevelData GetValue() const;
};

// A stage of the endless mode, in force from `Score` on.
struct LevelClassicData {
  std::vector<HexaColor> Colors;
  int Score = 0;
  std::vector<int> Rates;

  HEXPOUR_RECORD(Colors, Score, Rates);
};

// The endless mode: its live board, its stages in ascending order and its scores.
struct LevelClassicModel {
  SlotList HexaBlocks;
  std::vector<LevelClassicData> Datas;
  int CurrentScore = 0;
  int HighScore = 0;

  HEXPOUR_RECORD(HexaBlocks, Datas, CurrentScore, HighScore);

  // Starts over from the template, keeping the high score. Throws LevelError and then changes nothing.
  void SetNew(const FileStore& assets);
  // A copy that shares this model's slots.
  LevelClassicModel GetValue() const { return *this; }
};

}  // namespace hexpour
