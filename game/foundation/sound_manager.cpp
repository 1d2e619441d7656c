/*
 * Builds the clip names once and plays them through the device. Every sound passes through Play
 * and every vibration through IsOn, so nothing is heard or felt before a player record exists.
 */
#include "game/foundation/sound_manager.h"

#include "game/foundation/data_config.h"

namespace hexpour {
namespace {

constexpr int kMergeSteps = 12;
constexpr int kCollectSteps = 15;

std::vector<std::string> Series(std::string_view name, int count) {
  std::vector<std::string> clips;
  for (int i = 0; i < count; ++i) clips.push_back(fmt::format("{}_{}", name, i));
  return clips;
}

bool IsOn(float DataConfig::*setting) {
  // Only exactly kSwitchOn counts as on; a value in between is off.
  return GameConfig::HasData() && GameConfig::Data().*setting == kSwitchOn;
}

void Play(const std::vector<std::string>& clips, int index) {
  // An index past the end plays the last clip: 15 in the merge series gives merge_11.
  if (IsOn(&DataConfig::VolumeMusic)) Device().PlaySound(clips[std::min<size_t>(index, clips.size() - 1)]);
}

}  // namespace

// Flag is the last id, so its value plus one is the number of effects. An id added after it needs
// a change here.
SoundManager::SoundManager()
    : sourceClipSounds(Series("fx", static_cast<int>(Fx::Flag) + 1)),
      clipMerge(Series("merge", kMergeSteps)),
      clipCollect(Series("collect", kCollectSteps)) {}

void SoundManager::PlayFx(Fx type) const { Play(sourceClipSounds, static_cast<int>(type)); }
void SoundManager::PlayMerge(int index) const { Play(clipMerge, index); }
void SoundManager::PlayCollect(int index) const { Play(clipCollect, index); }

void SoundManager::PlayVibration(float volume) const {
  if (IsOn(&DataConfig::VolumeVibration)) Device().Vibrate(volume == 0.5f ? Impact::Medium : Impact::Light);
}

}  // namespace hexpour
