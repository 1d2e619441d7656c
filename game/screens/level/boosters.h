#pragma once

#include "game/board/hexa_data.h"
#include "game/foundation/data_config.h"
#include "game/foundation/rewarded_video.h"
#include "game/meta/achievements/type_archirment.h"

namespace hexpour {

// All that tells one booster from another, and where the player record keeps it.
struct Booster {
  BoosterType type;
  const char* title;
  const char* description;
  const char* icon;
  // How the names of its widgets end.
  const char* suffix;
  int price;
  int DataConfig::*stock;
  int DataConfig::*unlockLevel;
  bool DataConfig::*introduced;
  TypeArchirment counter;

  bool IsLocked(const DataConfig& player) const { return player.LevelNumber() < player.*unlockLevel; }
  // It waits for the player to pick a stack; any other acts at once.
  bool IsAimed() const { return type != BoosterType::Refresh; }
  // Its step among the tutorials, as analytics counts them.
  int TutorialStep() const { return static_cast<int>(type) + 1; }
};

// In the order of BoosterType.
inline constexpr Booster kBoosters[] = {
    {BoosterType::Hammer, "HAMMER", "Tap any stack to clear it", "hammer", "Remove", 20, &DataConfig::Remove,
     &DataConfig::LevelUnlockRemove, &DataConfig::IsShowRemove, TypeArchirment::UseHammer},
    {BoosterType::Glove, "GLOVE", "Move and replace a tile stack on the board", "glove", "Swap", 60,
     &DataConfig::Swap, &DataConfig::LevelUnlockSwap, &DataConfig::IsShowSwap, TypeArchirment::UseGlove},
    {BoosterType::Refresh, "REFRESH", "Refresh tray to get new stack options", "refresh", "Roll", 15,
     &DataConfig::Roll, &DataConfig::LevelUnlockRoll, &DataConfig::IsShowRoll, TypeArchirment::UseRefresh},
};

constexpr const Booster& BoosterOf(BoosterType type) { return kBoosters[static_cast<int>(type)]; }

inline RewardedVideo BoosterVideo(std::string_view placement, BoosterType type) {
  return {"Claim Booster", placement, "ClaimBooster", NameOf(type)};
}

}  // namespace hexpour
