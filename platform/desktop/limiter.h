#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace hexpour {

// Turns the mix down the moment it would clip, and back up too slowly to be heard.
class Limiter {
 public:
  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      gain_ += (1 - gain_) * kRecovery;
      if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
      sample *= gain_;
    }
  }

 private:
  static constexpr float kCeiling = 0.97f;
  static constexpr float kRecovery = 5e-5f;  // a sample: about a quarter of a second in stereo

  float gain_ = 1;
};

}  // namespace hexpour
