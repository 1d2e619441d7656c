#pragma once

#include <cstdint>

namespace hexpour {

// A span of game time. A plain number converts to it.
struct Seconds {
  Seconds(double seconds) : count(seconds) {}

  double count;
  bool realTime = false;
};

// A span of real time, which passes whatever the time scale.
struct RealSeconds : Seconds {
  explicit RealSeconds(double seconds) : Seconds(seconds) { realTime = true; }
};

// Seconds since launch, as they stood when this frame began.
class Clock {
 public:
  // A longer stall counts as a frame of this much game time.
  static constexpr double kLongestFrame = 1.0 / 3;

  double Now() const { return now_; }
  double RealNow() const { return realNow_; }
  float Delta() const { return delta_; }
  float RealDelta() const { return realDelta_; }
  int64_t FrameCount() const { return frames_; }

  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  void Tick(double seconds, bool gameStandsStill);
  // Time spent paused, without frames.
  void PassRealTime(double seconds) { realNow_ += seconds; }

 private:
  double now_ = 0, realNow_ = 0;
  float delta_ = 0, realDelta_ = 0;
  float scale_ = 1;
  int64_t frames_ = 0;
};

Clock& Time();

}  // namespace hexpour
