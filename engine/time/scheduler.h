#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hexpour {

// Something that a component has left for later.
class Task {
 public:
  enum class Kind { Call, Routine, Tween };

  Task(Kind kind, Component& owner) : kind(kind), owner(owner) {}
  virtual ~Task() = default;

  // Every frame, before anything fires.
  virtual void Step() {}
  // In a frame in which it is due. It ends itself or sets a later due time.
  virtual void Fire() = 0;

  double Now() const { return realTime ? Time().RealNow() : Time().Now(); }
  bool IsPending() const { return !ended && owner; }

  const Kind kind;
  const Ref<Component> owner;
  std::string name;
  double due = 0;
  bool realTime = false;
  uint64_t order = 0;
  bool ended = false;
};

// Keeps the tasks of a run. Ending one only marks it, so callbacks may end or add any task at any time.
class Scheduler {
 public:
  Pending Add(std::shared_ptr<Task> task, Seconds delay);
  void Postpone(Task& task, Seconds delay);

  void EndIf(const auto& matches) {
    for (const auto& task : tasks_) task->ended = task->ended || matches(*task);
  }

  bool Any(const auto& matches) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->IsPending() && matches(*task); });
  }

  // Runs what is due. What is added meanwhile waits for the next frame.
  void Advance();
  void Clear() { tasks_.clear(); }

 private:
  struct Due {
    int64_t lateness;
    uint64_t order;
    Task* task;
  };

  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<Due> due_;
  uint64_t scheduled_ = 0;
};

Scheduler& Tasks();

}  // namespace hexpour
