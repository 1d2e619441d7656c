/*
 * Keeps the rules of a season: which tier collects wins, when the next one opens, what may be
 * claimed and what each tier grants. Tiers unlock in order, so the current one is the last before
 * the first locked tier; UpdateProcess fills it and opens its successor. The tiers have to be in
 * the state CheckSound leaves them in, thirty of them, numbered from 1, with the first two open.
 */
#include "game/meta/battle_pass/battle_pass_model.h"

#include <algorithm>

#include "game/foundation/data_config.h"

namespace hexpour {
namespace {

// A season begins with these tiers reached: the first is a welcome gift.
constexpr int kOpenTiers = 2;

struct TierRewards {
  Reward free, gold;
};

// Row id - 1 belongs to tier id, so tier 7 reads the seventh row: 15 minutes free, 60 with gold.
// Fields left out keep the defaults of Reward.
constexpr TierRewards kTierRewards[kPassTiers] = {
    {{.refreshes = 1}, {.refreshes = 3}},
    {{.coins = 15}, {.coins = 45}},
    {{.hammers = 1}, {.hammers = 3}},
    {{.coins = 20}, {.coins = 50, .refreshes = 1}},
    {{.gloves = 1}, {.refreshes = 3}},
    {{.coins = 10}, {.coins = 25, .hammers = 1}},
    {{.minutes = 15}, {.minutes = 60}},
    {{.refreshes = 1}, {.refreshes = 3}},
    {{.refreshes = 1, .minutes = 10}, {.coins = 50}},
    {{.hammers = 1}, {.gloves = 1, .refreshes = 2}},
    {{.coins = 10}, {.coins = 30}},
    {{.minutes = 15}, {.minutes = 60}},
    {{.coins = 20}, {.coins = 50}},
    {{.refreshes = 1}, {.refreshes = 3}},
    {{.gloves = 1}, {.hammers = 1, .gloves = 1, .refreshes = 1}},
    {{.coins = 10}, {.coins = 30}},
    {{.hammers = 1}, {.hammers = 3}},
    {{.coins = 20, .minutes = 15}, {.coins = 100}},
    {{.minutes = 30}, {.minutes = 60}},
    {{.coins = 30}, {.coins = 50, .refreshes = 1}},
    {{.refreshes = 1}, {.refreshes = 3}},
    {{.hammers = 1}, {.hammers = 3}},
    {{.gloves = 1}, {.gloves = 3}},
    {{.minutes = 30}, {.minutes = 60}},
    {{.coins = 50, .hammers = 1, .refreshes = 1}, {.coins = 100, .hammers = 2, .minutes = 30}},
    {{.gloves = 1}, {.refreshes = 3}},
    {{.coins = 10}, {.coins = 30}},
    {{.hammers = 1}, {.hammers = 3}},
    {{.coins = 20}, {.coins = 50}},
    {{.coins = 75, .hammers = 2, .refreshes = 2}, {.coins = 200, .hammers = 3, .gloves = 3, .refreshes = 3}},
};

}  // namespace

float BattlePassData::Progress() const {
  // Testing for a full tier first also avoids a division by zero; 3 of 4 wins gives 0.75.
  return CurrentProcess >= ValueProcess
             ? 1
             : static_cast<float>(CurrentProcess) / static_cast<float>(ValueProcess);
}

BattlePassData& BattlePassModel::CurrentTier() {
  // With all tiers open, find returns the end and the step back gives tier 30. Tier 1 must be
  // open, or there is nothing to step back to.
  return *std::prev(std::ranges::find(battlePassDatas, false, &BattlePassData::IsUnlock));
}

void BattlePassModel::UpdateProcess() {
  BattlePassData& tier = CurrentTier();
  // There is no tier 31 to open, and Tier would throw for it.
  if (tier.ID == kPassTiers) return;
  tier.CurrentProcess = SaturatingAdd(tier.CurrentProcess, 1);
  if (!tier.IsComplete()) return;
  Tier(tier.ID + 1).IsUnlock = true;
  IsShowAnim = true;
  GameConfig::Data().IsNewBattlePass = true;
}

void BattlePassModel::SetNewBattlePass() {
  IsActiveGoldPass = false;
  StartTime.clear();
  for (BattlePassData& tier : battlePassDatas) {
    // Keeps the number and the wins needed; the fields not named fall back to their defaults,
    // which clears the count and both claims.
    tier = {.ID = tier.ID, .ValueProcess = tier.ValueProcess, .IsUnlock = tier.ID <= kOpenTiers};
  }
}

bool BattlePassModel::CheckClaim() const { return GameConfig::Data().IsNewBattlePass; }

bool BattlePassModel::CanClaim(int id, PassTrack track) {
  return Tier(id).IsComplete() && !Tier(id).IsTaken(track) && (track == PassTrack::Free || IsActiveGoldPass);
}

void CheckSound(BattlePassModel& season) {
  if (season.battlePassDatas.size() != kPassTiers) throw JsonError("a season has thirty tiers");
  int id = 0;
  for (BattlePassData& tier : season.battlePassDatas) {
    tier.ID = ++id;
    tier.CurrentProcess = std::max(tier.CurrentProcess, 0);
    tier.ValueProcess = std::max(tier.ValueProcess, 0);
    if (id <= kOpenTiers) tier.IsUnlock = true;
  }
}

const Reward& TierReward(int id, PassTrack track) {
  const TierRewards& rewards = kTierRewards[id - 1];
  return track == PassTrack::Gold ? rewards.gold : rewards.free;
}

}  // namespace hexpour
