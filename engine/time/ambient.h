#pragma once

#include <cstdint>

namespace hexpour {

// The time of motion that only decorates a screen: rays that turn, a button that wiggles, clouds that drift.
// It keeps pace with the game's time while the player is about, and a while after the last input slows to a
// stop, so that a screen left alone comes to rest and need not be drawn again. The next input starts it at
// once.
class AmbientClock {
 public:
  // Long enough that no one sees a screen stop while reading it.
  static constexpr double kRestAfter = 15;
  static constexpr double kSlowing = 1.5;

  // Seconds of the ambient motion, as they stood when this frame began.
  double Now() const { return now_; }
  float Delta() const { return delta_; }
  float RealDelta() const { return realDelta_; }
  // 1 while the player is about, falling to 0 as the motion comes to rest.
  float Pace() const;
  bool AtRest() const { return Pace() == 0; }
  double SecondsUntouched() const { return untouched_; }

  // After the game's clock, with whether anything came from the player in this frame.
  void Tick(float delta, float realDelta, bool stirred);
  // Input that arrives outside a frame, such as the focus coming back.
  void Stir() { untouched_ = 0; }

 private:
  double now_ = 0;
  float delta_ = 0, realDelta_ = 0;
  double untouched_ = 0;
};

AmbientClock& AmbientTime();

}  // namespace hexpour
