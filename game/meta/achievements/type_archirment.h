#pragma once

#include "engine/data/enumeration.h"

namespace hexpour {

// What a weekly task can count.
HEXPOUR_ENUM(TypeArchirment, CollectBlock, CollectBlockBlue, CollectBlockBlack, CollectBlockCyan,
             CollectBlockGreen, CollectBlockPurle, CollectBlockRed, CollectBlockWhite, CollectBlockYellow,
             CompleteLevel, WatchAdsReward, UseBooster, UseHammer, UseGlove, UseRefresh, UseSpinWheel,
             UnlockSlot);

// Counts toward this week's task of that type, if it has one. PlayRewardedVideo counts the videos itself.
void CountArchirment(TypeArchirment type, int amount = 1);

}  // namespace hexpour
