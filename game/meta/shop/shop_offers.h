#pragma once

#include "game/meta/reward/reward.h"

namespace hexpour {

// What the shop hands over for one press. Nothing in it has a price.
struct ShopOffer {
  Reward reward;
  bool refillsLives = false;
  bool removesAds = false;
};

inline constexpr ShopOffer kNoAdsOffer{.removesAds = true};
inline constexpr ShopOffer kNoAdsBundle{.reward = {.coins = 250, .hammers = 3, .gloves = 2, .refreshes = 8},
                                        .removesAds = true};
inline constexpr ShopOffer kLivesRefillBundle{
    .reward = {.coins = 700, .hammers = 3, .gloves = 3, .refreshes = 3}, .refillsLives = true};
inline constexpr ShopOffer kPlayOnBundle{.reward = {.coins = 700, .hammers = 2, .gloves = 2, .refreshes = 2}};

}  // namespace hexpour
