#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

inline constexpr int kPassTiers = 30;

enum class PassTrack { Free, Gold };

// One tier.
struct BattlePassData {
  int ID = 0;  // from 1
  bool IsCollectFree = false;
  bool IsCollectGold = false;
  int CurrentProcess = 0;  // wins counted
  int ValueProcess = 0;    // wins needed
  bool IsUnlock = false;

  HEXPOUR_RECORD(ID, IsCollectFree, IsCollectGold, CurrentProcess, ValueProcess, IsUnlock);

  bool IsComplete() const { return IsUnlock && CurrentProcess >= ValueProcess; }
  // From 0 to 1; a tier that needs no wins is full.
  float Progress() const;
  bool& IsTaken(PassTrack track) { return track == PassTrack::Gold ? IsCollectGold : IsCollectFree; }
};

// The season.
struct BattlePassModel {
  std::vector<BattlePassData> battlePassDatas;
  bool IsActiveGoldPass = false;
  std::string StartTime;  // of the last opening; empty while no season runs
  // A tier was reached, and the dialog has yet to climb to it.
  bool IsShowAnim = false;

  HEXPOUR_RECORD(battlePassDatas, IsActiveGoldPass, StartTime, IsShowAnim);

  // Counts a win on the current tier; completing that reaches the next.
  void UpdateProcess();
  void SetNewBattlePass();
  // Whether the dialog may open by itself.
  bool CheckClaim() const;

  BattlePassData& Tier(int id) { return battlePassDatas.at(id - 1); }
  // The one before the first that is locked.
  BattlePassData& CurrentTier();
  bool CanClaim(int id, PassTrack track);
};

// Repairs the tiers, and throws JsonError if there are not thirty.
void CheckSound(BattlePassModel& season);

const Reward& TierReward(int id, PassTrack track);
// Comes with the gold pass.
inline constexpr Reward kGoldPassGift{.minutes = 60};

}  // namespace hexpour
