#pragma once

#include <string>
#include <vector>

#include "game/foundation/singleton.h"

namespace hexpour {

// The sound effects, by id.
enum class Fx {
  Click,
  Flyer,
  Spare,
  RewardGoes,
  TrayPiece,
  GameOver,
  Win,
  PickUp,
  Place,
  Hammer,
  Saucer,
  Unlock,
  GoalCard,
  Shop,
  CoinReward,
  CoinArrives,
  WheelSpins,
  LifeGained,
  RewardShows,
  Sword,
  WheelPrize,
  Flag,
};

// Plays sounds and haptics, as far as the player's switches allow.
class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager();

  void PlayFx(Fx type) const;
  // There is one listener, so this is PlayFx.
  void PlayOnCamera(Fx type) const { PlayFx(type); }
  // Each series climbs with the index and holds on its last clip.
  void PlayMerge(int index) const;
  void PlayCollect(int index) const;
  // 0.5 is a medium impact, anything else a light one.
  void PlayVibration(float volume) const;

  std::vector<std::string> sourceClipSounds, clipMerge, clipCollect;
};

}  // namespace hexpour
