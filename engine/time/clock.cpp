/*
 * Advances game and real time by one frame.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace hexpour {

void Clock::Tick(double seconds, bool gameStandsStill) {
  // Capped before scaling: at scale 2, a one-second stall adds 2/3.
  const double scaled = gameStandsStill ? 0 : std::min(seconds, kLongestFrame) * scale_;
  now_ += scaled;
  realNow_ += seconds;
  delta_ = static_cast<float>(scaled);
  realDelta_ = static_cast<float>(seconds);
  ++frames_;
}

}  // namespace hexpour
