#pragma once

#include <algorithm>

#include "game/foundation/data_config.h"

namespace hexpour {

inline constexpr int kLifePrice = 15;

struct LifeRefill {
  int lives, price;
};

// As many of the missing lives as the coins buy. Where they buy none, the price is that of one.
constexpr LifeRefill RefillFor(int lives, int coins) {
  const int bought = std::clamp(coins / kLifePrice, 0, kMaxLives - lives);
  return {bought, std::max(bought, 1) * kLifePrice};
}

}  // namespace hexpour
