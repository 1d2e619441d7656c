#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace hexpour {

inline constexpr float kSwitchOn = 2, kSwitchOff = 1;
inline constexpr int kMaxLives = 5;
inline constexpr int kPiggyCapacity = 700;
inline constexpr int kDailyRows = 5;
inline constexpr int kStreakChests = 14;
inline constexpr int kWinsPerStreakChest = 3;
inline constexpr int kAvatars = 9;
inline constexpr int kLongestName = 16;  // in characters

// The periods of the timed features, in seconds.
inline constexpr int kLifePeriod = 1800;
inline constexpr int kFreeDailyPeriod = 3600;
inline constexpr int kDay = 86400;
inline constexpr int kWinStreakPeriod = 3 * kDay;
inline constexpr int kWeek = 7 * kDay;
inline constexpr int kSeason = 30 * kDay;

// The player record. Texts named Time... are stamps, empty when nothing runs. The values here are those of a
// key missing from the file; a new player's come from LoadPlayer.
struct DataConfig {
  int Coin = 0;
  int Live = 0;
  std::string TimeLiveCount;  // when the present refill period began
  // Hammer, Glove and Refresh: the stock, the level number that unlocks it, and whether its card was shown.
  int Remove = 0, Swap = 0, Roll = 0;
  int LevelUnlockRemove = 0, LevelUnlockSwap = 0, LevelUnlockRoll = 0;
  bool IsShowRemove = false, IsShowSwap = false, IsShowRoll = false;
  std::string Name;
  std::string Avatar;
  bool RemoveAds = false;
  int CurrentLevel = 0;  // zero-based
  int CurrentPigy = 0;
  float TimeLoading = 6;  // seconds of the splash
  float VolumeSound = kSwitchOff;
  float VolumeMusic = kSwitchOff;  // this one switches the sound effects
  float VolumeVibration = kSwitchOff;
  bool VolumeNotification = false;
  bool VolumeColorBlind = false;
  std::vector<std::string> TimeCDDaily;  // when each daily row was taken
  std::string TimeInfinitiCount;         // when unlimited lives end
  std::string TimeRank;                  // when the ranked week began
  int CurrentSpin = 0;
  int MaxSpin = 0;
  std::string TimeOpenEventWinStreak;
  bool IsNewEventWinStreak = false;
  int CurrentStateWinStreak = 0;  // steps climbed
  int OldStateWinStreak = 0;      // steps shown so far
  int CollectWinStreak = 0;
  std::vector<bool> CollectWinStreaks;  // chests taken
  int CurrentStreak = 0;
  bool IsUpStreak = false;
  bool IsNewRewardStreak = false;
  bool IsNewBattlePass = false;

  HEXPOUR_RECORD(Coin, Live, TimeLiveCount, Remove, Swap, Roll, LevelUnlockRemove, LevelUnlockSwap,
                 LevelUnlockRoll, IsShowRemove, IsShowSwap, IsShowRoll, Name, Avatar, RemoveAds, CurrentLevel,
                 CurrentPigy, TimeLoading, VolumeSound, VolumeMusic, VolumeVibration, VolumeNotification,
                 VolumeColorBlind, TimeCDDaily, TimeInfinitiCount, TimeRank, CurrentSpin, MaxSpin,
                 TimeOpenEventWinStreak, IsNewEventWinStreak, CurrentStateWinStreak, OldStateWinStreak,
                 CollectWinStreak, CollectWinStreaks, CurrentStreak, IsUpStreak, IsNewRewardStreak,
                 IsNewBattlePass);

  // Switches on whichever switch is no number, as a switch out of range is at load, rather than leave it at
  // the value of a missing key. Adds a line to `mended` for each.
  static void RepairJson(Json& json, std::vector<std::string>& mended);

  // The level as the player counts.
  int LevelNumber() const { return CurrentLevel + 1; }
  // How full the piggy bank is: "315/700", and as a share.
  std::string PiggyText() const { return std::to_string(CurrentPigy) + "/" + std::to_string(kPiggyCapacity); }
  float PiggyFill() const { return static_cast<float>(CurrentPigy) / kPiggyCapacity; }
  // Enough levels have been won to spin the wheel.
  bool HasSpin() const { return CurrentSpin >= MaxSpin; }
  // Back to the foot of the tower, with no chest taken.
  void RestartWinStreak();
  // No event runs, and its tower is as new.
  void EndWinStreakEvent();
};

// Holds the live player record, from its load at start-up on.
class GameConfig {
 public:
  static bool HasData();
  static DataConfig& Data();
  static void SetData(DataConfig data);
};

// Coins and stocks stop at the integer limit.
int SaturatingAdd(int amount, int change);

}  // namespace hexpour
