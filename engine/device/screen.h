#pragma once

#include "engine/core/math.h"

namespace hexpour {

// What the host knows of its window, in pixels.
struct Display {
  Vec2 size{540, 960};
  // What a notch or a home bar hides at the top and at the bottom.
  float topInset = 0;
  float bottomInset = 0;
  float dpi = 160;
  int refreshRate = 60;
  // The side of the largest picture that the renderer takes; OpenGL ES 3 promises at least 2048.
  int largestTexture = 4096;
};

// The part of the window that the game fills. Screen points are pixels from its lower left corner.
class ScreenState {
 public:
  // A window wider than this shows the game centred.
  static constexpr float kWidestAspect = 3.0f / 4;

  void SetDisplay(const Display& display) { display_ = display; }
  const Display& GetDisplay() const { return display_; }

  Vec2 Size() const {
    return {std::min(display_.size.x, std::ceil(display_.size.y * kWidestAspect)), display_.size.y};
  }
  Rect SafeArea() const { return {{0, display_.bottomInset}, Size() - Vec2(0, display_.topInset)}; }
  // The width of the window to the left of the screen.
  float Margin() const { return std::floor((display_.size.x - Size().x) / 2); }

  // Window points count from the top left.
  Vec2 FromWindow(Vec2 point) const { return {point.x - Margin(), display_.size.y - point.y}; }
  Vec2 ToWindow(Vec2 point) const { return {point.x + Margin(), display_.size.y - point.y}; }

  // What the game asks of the host, which reads them every frame.
  int targetFrameRate = -1;  // -1 leaves it to the host
  int vSyncCount = 0;
  bool neverSleep = false;

 private:
  Display display_;
};

ScreenState& Screen();

}  // namespace hexpour
