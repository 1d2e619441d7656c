/*
 * Eases decorative motion to a stop when input stays away.
 */
#include "engine/time/ambient.h"

#include <algorithm>

namespace hexpour {

float AmbientClock::Pace() const {
  // At 15.75 seconds untouched, slowed is 0.5 and so is the pace.
  const double slowed = std::clamp((untouched_ - kRestAfter) / kSlowing, 0.0, 1.0);
  return static_cast<float>(1 - slowed * slowed * (3 - 2 * slowed));
}

void AmbientClock::Tick(float delta, float realDelta, bool stirred) {
  untouched_ = stirred ? 0 : untouched_ + realDelta;
  const float pace = Pace();
  delta_ = delta * pace;
  realDelta_ = realDelta * pace;
  now_ += delta_;
}

}  // namespace hexpour
