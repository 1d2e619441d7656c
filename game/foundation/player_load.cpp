/*
 * Turns a saved player record into one that holds at the stamp `now`, or makes a new player if
 * there is none. LoadPlayer brings the values into range, then catches up the lives, the daily
 * rows and the timed events, filling in the countdowns on the way. The range step must come first,
 * because the later ones index TimeCDDaily and add to Live.
 */
#include "game/foundation/player_load.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "game/foundation/time_stamp.h"

namespace hexpour {
namespace {

constexpr int kWinsPerSpin = 5;
// Far more than play can reach, and far enough from the integer limit to go on counting.
constexpr int kLargestCount = 1'000'000'000;

DataConfig NewPlayer(const std::string& now) {
  DataConfig data{.Live = kMaxLives,
                  .LevelUnlockRemove = 3,
                  .LevelUnlockSwap = 7,
                  .LevelUnlockRoll = 10,
                  .Name = "Player",
                  .Avatar = "1",
                  .TimeLoading = 3,
                  .VolumeSound = kSwitchOn,
                  .VolumeMusic = kSwitchOn,
                  .VolumeVibration = kSwitchOn,
                  .TimeCDDaily = std::vector<std::string>(kDailyRows),
                  .TimeRank = now,
                  .MaxSpin = kWinsPerSpin,
                  .IsUpStreak = true};
  data.EndWinStreakEvent();
  return data;
}

void BringIntoRange(DataConfig& data) {
  // These two are not taken from the file: each start puts them back to the default and to 0.
  data.TimeLoading = DataConfig().TimeLoading;
  data.CollectWinStreak = 0;
  data.Name = AsOneLine(data.Name, kLongestName);
  for (float* setting : {&data.VolumeMusic, &data.VolumeSound, &data.VolumeVibration}) {
    // The test is negated so that NaN, which fails both comparisons, is switched on as well.
    if (!(*setting >= kSwitchOff && *setting <= kSwitchOn)) *setting = kSwitchOn;
  }
  for (int* stock : {&data.Coin, &data.Remove, &data.Swap, &data.Roll}) *stock = std::max(*stock, 0);
  for (int* count : {&data.CurrentLevel, &data.LevelUnlockRemove, &data.LevelUnlockSwap,
                     &data.LevelUnlockRoll, &data.CurrentSpin, &data.MaxSpin, &data.CurrentStateWinStreak}) {
    *count = std::clamp(*count, 0, kLargestCount);
  }
  // Must follow the loop above: its upper bound has to be clamped already, since std::clamp needs
  // bounds that are in order.
  data.OldStateWinStreak = std::clamp(data.OldStateWinStreak, 0, data.CurrentStateWinStreak);
  data.Live = std::clamp(data.Live, 0, kMaxLives);
  data.CurrentPigy = std::clamp(data.CurrentPigy, 0, kPiggyCapacity);
  // A negative value was clamped to 0 above, so it ends up here too.
  if (data.MaxSpin == 0) data.MaxSpin = kWinsPerSpin;
  // Short lists are filled up and longer ones are left as they are. CatchUpDailyRows reads row 0
  // without a check.
  if (data.TimeCDDaily.size() < kDailyRows) data.TimeCDDaily.resize(kDailyRows);
  if (data.CollectWinStreaks.size() < kStreakChests) data.CollectWinStreaks.resize(kStreakChests);
}

void CatchUpLives(LoadedPlayer& player, const std::string& now) {
  DataConfig& data = player.data;
  // A stamp in the future starts its period now.
  if (SecondsBetween(data.TimeLiveCount, now) < 0) data.TimeLiveCount = now;
  // The division counts whole periods only, and the rest is not lost, as the stamp moves by whole
  // periods too. With 2 lives and two and a half periods gone, the player gets 4 lives and half of
  // the next period is already behind.
  RefillLives(data, SecondsBetween(data.TimeLiveCount, now) / kLifePeriod);
  // With full lives the countdown keeps its default, one whole period.
  if (data.Live < kMaxLives) player.CountDownLive = SecondsLeft(data.TimeLiveCount, kLifePeriod, now);
}

void CatchUpDailyRows(LoadedPlayer& player, const std::string& now) {
  std::vector<std::string>& rows = player.data.TimeCDDaily;
  player.CountDownTimeDaily = SecondsLeft(rows[0], kFreeDailyPeriod, now);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row 0 runs for a period of its own and is cleared when that is over. The other rows are
    // cleared once their stamp is from another day.
    if (i == 0 ? player.CountDownTimeDaily == 0 : !IsSameDay(rows[i], now)) rows[i].clear();
  }
}

void CatchUpEvents(LoadedPlayer& player, const std::string& now) {
  DataConfig& data = player.data;
  // This stamp marks the end of the span, not its start, so the seconds are counted from now to
  // it.
  player.CountDownInfinity = std::max(SecondsBetween(now, data.TimeInfinitiCount), 0);
  if (player.CountDownInfinity == 0) data.TimeInfinitiCount.clear();

  if (const int left = SecondsLeft(data.TimeOpenEventWinStreak, kWinStreakPeriod, now); left > 0) {
    player.CountDownWinStreak = left;
  } else {
    // CountDownWinStreak is not set here and keeps its default, the full period.
    data.EndWinStreakEvent();
    data.CurrentStreak = 0;
    data.IsUpStreak = true;
  }

  // A finished week starts again from now, not from the end of the old one.
  if (SecondsLeft(data.TimeRank, kWeek, now) == 0) data.TimeRank = now;
  player.CountDownRank = SecondsLeft(data.TimeRank, kWeek, now);
}

}  // namespace

LoadedPlayer LoadPlayer(std::optional<DataConfig> saved, const std::string& now) {
  if (!saved) return {NewPlayer(now)};
  LoadedPlayer player{std::move(*saved)};
  BringIntoRange(player.data);
  CatchUpLives(player, now);
  CatchUpDailyRows(player, now);
  CatchUpEvents(player, now);
  return player;
}

void RefillLives(DataConfig& data, int periods) {
  data.Live = std::min(data.Live + periods, kMaxLives);
  // At the limit the stamp is emptied, just as Module::SetDrLive does for full lives.
  data.TimeLiveCount = data.Live == kMaxLives ? "" : StampAfter(data.TimeLiveCount, periods * kLifePeriod);
}

}  // namespace hexpour
