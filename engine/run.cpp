/*
 * Runs the program's frames and holds the state that lives as long as one run. The constructor
 * makes the run current for its thread, and the accessors at the end find their objects through
 * it, creating them on first use. Frame moves clocks, input, scene and tasks on in a fixed order,
 * while Draw builds the picture separately. Changes of focus and pause act once each, however
 * often they are reported.
 */
#include "engine/run.h"

#include <atomic>

#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/draw/frame_builder.h"
#include "engine/scene/scene.h"
#include "engine/time/ambient.h"
#include "engine/time/scheduler.h"
#include "engine/ui/pointer.h"

namespace hexpour {
namespace {

thread_local Run* current = nullptr;

}  // namespace

Run::Run(const Host& host) : host_(host) {
  // Throwing here leaves the earlier run current, since the destructor does not run for an object
  // whose constructor failed.
  if (current) throw std::logic_error("a run is already under way");
  current = this;
}

Run::~Run() {
  ending_ = true;
  // The scene goes first, while the state that its components may still use in their callbacks
  // exists.
  TheScene().Clear();
  Tasks().Clear();
  // A destructor may ask for state that is already gone. Keep then appends a new one, and the loop
  // takes that down too.
  while (!states_.empty()) {
    const auto [slot, state] = std::move(states_.back());
    states_.pop_back();
    slots_[slot] = nullptr;
  }
  current = nullptr;
}

Run& Run::Current() {
  if (!current) throw std::logic_error("no run is under way");
  return *current;
}

size_t Run::NewSlot() {
  // Slot numbers belong to types and are shared by runs on all threads, hence the atomic.
  static std::atomic<size_t> count = 0;
  return count++;
}

void Run::Keep(size_t slot, std::shared_ptr<void> state) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = state.get();
  states_.emplace_back(slot, std::move(state));
}

void Run::Frame(double seconds) {
  Scene& scene = TheScene();
  Time().Tick(seconds, scene.IsCovered());
  Input().BeginFrame();
  // What covers the game, such as an advertisement, is being watched.
  AmbientTime().Tick(Time().Delta(), Time().RealDelta(), Input().Stirred() || scene.IsCovered());
  // Components start before the pointer is routed or they are updated.
  scene.Start();
  State<PointerRouter>().Route();
  scene.Update();
  Tasks().Advance();
  scene.Start();  // nothing is drawn before it has started
  scene.LateUpdate();
  scene.DestroyDoomed();
}

const DrawList& Run::Draw() { return State<FrameBuilder>().Build(); }

void Run::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  focused ? AmbientTime().Stir() : Input().ReleaseAll();
  TheScene().SendFocus(focused);
  // Saving comes after the components are told, so that preferences they set in response are
  // written too.
  if (!focused) Prefs().Save();
}

void Run::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  TheScene().SendPause(paused);
  if (paused) Prefs().Save();
}

void Run::Quit() {
  // The flag is set first, so components see that the run is ending, and a second call does
  // nothing.
  if (std::exchange(ending_, true)) return;
  TheScene().SendQuit();
  Prefs().Save();
}

HostDevice& Device() { return Run::Current().GetHost().device; }
FileStore& Files() { return Run::Current().GetHost().files; }
const FileStore& Assets() { return Run::Current().GetHost().assets; }
Preferences& Prefs() { return PerRun<Preferences>(); }
ScreenState& Screen() { return PerRun<ScreenState>(); }
InputState& Input() { return PerRun<InputState>(); }
Clock& Time() { return PerRun<Clock>(); }
AmbientClock& AmbientTime() { return PerRun<AmbientClock>(); }
Scheduler& Tasks() { return PerRun<Scheduler>(); }
Scene& TheScene() { return PerRun<Scene>(); }

void WriteLog(LogLevel level, std::string_view line) {
  // Device() throws when no run is current, so such lines go to the standard error stream.
  current ? Device().Log(level, line) : fmt::print(stderr, "{}\n", line);
}

}  // namespace hexpour
