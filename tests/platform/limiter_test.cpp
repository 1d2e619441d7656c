/*
 * Sends a loud tone and then a quiet one through the same Limiter, which must scale the first down
 * and leave the second's peak alone.
 */
#include "platform/desktop/limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace hexpour {
namespace {

std::vector<float> Tone(float level) {
  std::vector<float> samples(200'000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(i * 0.03f);
  return samples;
}

TEST(LimiterTest, TurnsALoudMixDownWithoutFlatteningItAndThenRecovers) {
  Limiter limiter;
  auto loud = Tone(4), quiet = Tone(0.5f);
  limiter.Process(loud);
  limiter.Process(quiet);

  EXPECT_LT(std::ranges::max(loud), 1);
  const auto wanted = Tone(0.97f);
  // Comparing with a clean sine tells turning down from cutting off, which would also stay below
  // 1.
  for (size_t i = 1000; i < 2000; ++i) ASSERT_NEAR(loud[i], wanted[i], 0.03f) << i;
  EXPECT_NEAR(std::ranges::max(quiet), 0.5f, 0.001f);
}

}  // namespace
}  // namespace hexpour
