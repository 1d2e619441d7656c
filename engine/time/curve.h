#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace hexpour {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutQuart,
  InOutSine,
  OutCirc,
  InBack,
  OutBack,
  OutBounce,
};

// Maps progress from 0 to 1; the ends are exact.
float Eased(Ease ease, float t);

// A value over time, held at its first and last key beyond them.
template <class T>
class Keyed {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;  // of the way from the key before
  };

  Keyed(T constant = T()) : keys_{{0, constant}} {}
  Keyed(std::initializer_list<Key> keys) : keys_(keys) {}

  T Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

 private:
  std::vector<Key> keys_;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace hexpour
