/*
 * Forwards shortcut, coin and shop events to the tracking class with most of their fields already
 * fixed. Each function takes the level from LevelText, which reads the player record, so the
 * record must be set before any of them is called.
 */
#pragma once

#include <string>

#include "game/foundation/data_config.h"
#include "sdk/analytics/game_tracking.h"

// The analytics events that many screens send, with the player's level filled in.
namespace hexpour {

inline std::string LevelText() { return std::to_string(GameConfig::Data().LevelNumber()); }

inline void LogShortcut(std::string_view placement, std::string_view shortcut) {
  QvnTavirTracking::LogEventClickIconShortcut("", LevelText(), "", placement, shortcut);
}

inline void LogCoinsEarned(int coins, std::string_view placement, std::string_view spendItemType) {
  QvnTavirTracking::LogEventEarnVirtualCurrency("", LevelText(), "", placement, "coin", "coin", coins,
                                                "non_iap", spendItemType, "", false);
}

// Takes no placement, unlike LogCoinsEarned: spending is always reported as "ingame".
inline void LogCoinsSpent(int coins) {
  QvnTavirTracking::LogEventSpendVirtualCurrency("coin", "coin", std::to_string(coins), "ingame", "coin", "",
                                                 "", LevelText(), "");
}

inline void LogShopOpenedInLevel() { QvnTavirTracking::LogEventOpenShop("ingame", "", LevelText(), ""); }

}  // namespace hexpour
