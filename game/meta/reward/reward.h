#pragma once

#include <vector>

namespace hexpour {

// In the order in which they are shown.
enum class RewardKind { Coins, Hammers, Gloves, Refreshes, Minutes };
inline constexpr int kRewardKinds = 5;

struct RewardItem {
  RewardKind kind;
  int amount;
};

// Whatever a chest, a tier, a prize or an offer pays.
struct Reward {
  int coins = 0;
  int hammers = 0;
  int gloves = 0;
  int refreshes = 0;
  int minutes = 0;  // of unlimited lives

  bool operator==(const Reward&) const = default;
  // Those that there is any of.
  std::vector<RewardItem> Items() const;
};

// Pays at once, shows nothing, and saves soon. Minutes of unlimited lives replace a period that is running.
void Grant(const Reward& reward);

}  // namespace hexpour
