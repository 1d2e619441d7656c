#include "platform/desktop/frame_loop.h"

#include <thread>
#include <utility>

#include "engine/device/input.h"
#include "engine/time/clock.h"

namespace hexpour {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kRestMilliseconds = 200;
// A screen that has stood still this many frames is looked at only every few frames, until the player stirs
// or it changes: building a frame's list to compare costs nearly as much as the logic of a frame.
constexpr int kStillFramesBeforeResting = 60;
constexpr int kFramesBetweenLooks = 6;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
};

double FrameRate(const ScreenState& screen) {
  if (screen.vSyncCount > 0) return static_cast<double>(screen.GetDisplay().refreshRate) / screen.vSyncCount;
  return screen.targetFrameRate > 0 ? screen.targetFrameRate : kDefaultFrameRate;
}

}  // namespace

void FrameLoop::Play() {
  while (!closing_ && !endings_.Asked()) {
    minimised_ ? Rest() : PlayFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }
  run_.Quit();
}

void FrameLoop::PlayFrame() {
  run_.Frame(TakeElapsedSeconds());
  HonourRequests();
  if (Input().Stirred()) stillFrames_ = 0;
  if (stillFrames_++ < kStillFramesBeforeResting || stillFrames_ % kFramesBetweenLooks == 0) Look();
  SleepUntilDue();
}

void FrameLoop::Look() {
  const DrawList& list = run_.Draw();
  const Redraw redraw = redraws_.Decide(list);
  if (!redraw.needed) return;
  renderer_.Render(list, redraw.keepSolids);
  window_.Present();
  stillFrames_ = 0;
}

// Real time goes on without frames, so that the game knows how long it was away as soon as it is back.
void FrameLoop::Rest() {
  SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
  Time().PassRealTime(TakeElapsedSeconds());
}

void FrameLoop::HonourRequests() {
  Screen().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  if (Input().IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input().IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

// Frames keep to a beat, so that oversleeping does not add up; one that is late starts a new beat.
void FrameLoop::SleepUntilDue() {
  const std::chrono::duration<double> period(1 / FrameRate(Screen()));
  due_ = std::max(due_ + std::chrono::round<Steady::duration>(period), Steady::now());
  std::this_thread::sleep_until(due_);
}

double FrameLoop::TakeElapsedSeconds() {
  const auto before = std::exchange(last_, Steady::now());
  return std::chrono::duration<double>(last_ - before).count();
}

// The first finger on a touch screen arrives as the left mouse button.
void FrameLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closing_ = true; break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: Handle(event.button); break;
    case SDL_MOUSEMOTION: Input().FeedPointerMove(ScreenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input().FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Handle(event.key); break;
    case SDL_TEXTINPUT: Input().FeedText(event.text.text); break;
  }
}

void FrameLoop::Handle(const SDL_WindowEvent& event) {
  Screen().SetDisplay(window_.GetDisplay());
  // The window system may have lost what was shown.
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      redraws_.Forget();
      stillFrames_ = 0;
      break;
  }
  if (window_.IsMinimised() != minimised_) {
    minimised_ = !minimised_;
    speaker_.SetAsleep(minimised_);
    if (minimised_) run_.SetFocus(false);
    run_.SetPaused(minimised_);
    // Not every desktop gives a restored window the focus, or had taken it away.
    if (!minimised_) run_.SetFocus(true);
  }
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) run_.SetFocus(false);
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && !minimised_) run_.SetFocus(true);
}

void FrameLoop::Handle(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = ScreenPoint(event.x, event.y);
  event.state == SDL_PRESSED ? Input().FeedPointerDown(point) : Input().FeedPointerUp(point);
}

void FrameLoop::Handle(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // Only erasing repeats: a held Escape must not close one dialog after another.
    if (code == event.keysym.sym && (!event.repeat || key == Key::Backspace)) {
      Input().FeedKey(key, event.state == SDL_PRESSED);
    }
  }
}

Vec2 FrameLoop::ScreenPoint(int x, int y) const { return Screen().FromWindow(window_.ToPixels(Vec2(x, y))); }

}  // namespace hexpour
