#pragma once

#include <chrono>

#include "engine/draw/redraw.h"
#include "engine/run.h"
#include "platform/desktop/endings.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/speaker.h"
#include "platform/desktop/window.h"

namespace hexpour {

// Drives a run in a window: events in, one frame on, its picture out when it has changed, and sleep until the
// next is due.
class FrameLoop {
 public:
  FrameLoop(Window& window, Speaker& speaker, Run& run) : window_(window), speaker_(speaker), run_(run) {}

  void Play();

 private:
  using Steady = std::chrono::steady_clock;

  void PlayFrame();
  // Draws and presents the frame, if it differs from the last one shown.
  void Look();
  void Rest();
  void HonourRequests();
  void SleepUntilDue();
  double TakeElapsedSeconds();

  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void Handle(const SDL_MouseButtonEvent& event);
  void Handle(const SDL_KeyboardEvent& event);
  Vec2 ScreenPoint(int x, int y) const;

  Window& window_;
  Speaker& speaker_;
  Run& run_;
  const Endings endings_{run_};
  GlRenderer renderer_;
  RedrawDecision redraws_;
  Steady::time_point last_ = Steady::now();
  Steady::time_point due_ = last_;
  int64_t stillFrames_ = 0;  // in a row, since one was drawn or the player stirred
  bool minimised_ = false;
  bool closing_ = false;
};

}  // namespace hexpour
