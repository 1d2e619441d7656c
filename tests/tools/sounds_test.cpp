/*
 * Checks that the synthesised clips have quiet edges and a moderate peak, then adds up a busy
 * moment to see that the sum stays below full scale.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "tools/sounds/recipes.h"

namespace hexpour {
namespace {

using Samples = std::vector<float>;

float Peak(std::span<const float> samples) {
  float peak = 0;
  // std::max would pass over a NaN, so a sample that is not finite sets the peak to infinity,
  // which then lasts to the end.
  for (float sample : samples) peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
  return peak;
}

TEST(Sounds, StartAndEndInSilenceAndLeaveRoomForOverlaps) {
  std::map<std::string, Samples> clips;
  for (const Recipe& recipe : SoundRecipes()) {
    const std::span<const float> clip = clips[recipe.name] = Synthesise(recipe);
    EXPECT_LT(Peak(clip.first(3)), 0.005f) << recipe.name;
    EXPECT_LT(Peak(clip.last(20)), 0.001f) << recipe.name;
    EXPECT_NEAR(Peak(clip), 0.25f, 0.16f) << recipe.name;
  }

  // A busy moment: a piece lands while a long pour and three collections run, all in step.
  Samples mix(3 * kSoundSampleRate);
  // Clips must end within the mix's three seconds. The last one starts at 0.08 * 19 = 1.52 s,
  // which leaves it 1.48 s.
  const auto play = [&](const std::string& name, float time) {
    auto at = static_cast<size_t>(time * kSoundSampleRate);
    for (float sample : clips.at(name)) mix[at++] += sample;
  };
  play("fx_8", 0);
  for (int tile = 0; tile < 20; ++tile) {
    play("merge_" + std::to_string(std::min(tile, 11)), 0.065f * tile);
    for (int i = 0; i < 3; ++i) play("collect_" + std::to_string(std::min(tile, 14)), 0.08f * tile);
  }
  EXPECT_LT(Peak(mix), 1);
}

}  // namespace
}  // namespace hexpour
