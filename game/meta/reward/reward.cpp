/*
 * Turns a reward into a list for display and pays it into the player's data. Both work from the
 * same five amounts, but paying does not go through the list.
 */
#include "game/meta/reward/reward.h"

#include "game/board/game_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {

std::vector<RewardItem> Reward::Items() const {
  using enum RewardKind;
  // The listing order is the order in which the items are later shown.
  std::vector<RewardItem> items{
      {Coins, coins}, {Hammers, hammers}, {Gloves, gloves}, {Refreshes, refreshes}, {Minutes, minutes}};
  std::erase_if(items, [](const RewardItem& item) { return item.amount <= 0; });
  return items;
}

void Grant(const Reward& reward) {
  DataConfig& player = GameConfig::Data();
  Module::AddCoins(reward.coins);
  // A saturating sum stops at the limit of the type, so a huge stock cannot wrap round to a
  // negative one.
  player.Remove = SaturatingAdd(player.Remove, reward.hammers);
  player.Swap = SaturatingAdd(player.Swap, reward.gloves);
  player.Roll = SaturatingAdd(player.Roll, reward.refreshes);
  // Comes after the counts have changed, so that the booster buttons are refreshed from the new
  // ones.
  for (const Booster& booster : kBoosters) UIControl::Instance()->OnShowBooster(booster.type);
  if (reward.minutes > 0) {
    // The running countdown and the stored end time must agree, so both are set from the same
    // length: 15 minutes is 900 seconds in each.
    GameControl::Instance()->CountDownInfinity = reward.minutes * 60;
    player.TimeInfinitiCount = StampAfter(Module::UtcNow(), reward.minutes * 60);
  }
  GameManager::Instance()->SaveSoon();
}

}  // namespace hexpour
