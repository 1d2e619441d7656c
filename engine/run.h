#pragma once

#include <memory>
#include <vector>

#include "engine/device/host.h"

namespace hexpour {

struct DrawList;

// One run of the program, from launch to quit. It owns the scene and all state that lasts as long, so that
// nothing carries over to the next run in the same process. A thread has one run at a time.
class Run {
 public:
  explicit Run(const Host& host);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  static Run& Current();
  const Host& GetHost() const { return host_; }

  // Advances by one frame that took `seconds` of real time.
  void Frame(double seconds);
  // What the screen shows now. Every list with uploads must reach the renderer: each is handed out once.
  const DrawList& Draw();

  void SetFocus(bool focused);
  void SetPaused(bool paused);
  // Tells the components that the program ends, and writes the preferences.
  void Quit();
  // True from the quit on, and while the scene is torn down.
  bool IsEnding() const { return ending_; }

  // This run's one T, made on first use and destroyed after the scene, latest first.
  template <class T>
  T& State() {
    static const size_t slot = NewSlot();
    if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

 private:
  static size_t NewSlot();
  void Keep(size_t slot, std::shared_ptr<void> state);

  Host host_;
  std::vector<void*> slots_;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> states_;
  bool focused_ = true;
  bool paused_ = false;
  bool ending_ = false;
};

// Where "static" state lives: gather a class's static fields in a struct, and reach them through this.
template <class T>
T& PerRun() {
  return Run::Current().State<T>();
}

}  // namespace hexpour
