#pragma once

#include <cstdint>

namespace hexpour {

// A small generator (SplitMix64) whose draws are the same with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  // From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

  float Range(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 40) / 0x1p24f);
  }

 private:
  uint64_t state_;
};

}  // namespace hexpour
