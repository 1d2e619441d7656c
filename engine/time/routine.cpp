/*
 * Runs coroutines as scheduled tasks. Awaiting a delay or a condition passes the suspended handle
 * to RoutineTask::Wait, and a later Fire resumes it. Nested routines share the outer one's task
 * and hand control back to their caller when they end.
 */
#include "engine/time/routine.h"

#include "engine/time/scheduler.h"

namespace hexpour {

class RoutineTask final : public Task {
 public:
  RoutineTask(Component& owner, Routine routine) : Task(Kind::Routine, owner), routine_(std::move(routine)) {
    waiting_ = routine_.handle_;
    waiting_.promise().task = this;
  }

  void Wait(Routine::Handle waiting, Seconds delay, std::function<bool()> condition = nullptr) {
    waiting_ = waiting;
    condition_ = std::move(condition);
    waitedIn_ = Time().FrameCount();
    Tasks().Postpone(*this, delay);
  }

  void Fire() override {
    // Even a wait of zero seconds lasts until a later frame. The initial -1 lets the first Fire
    // run at once.
    if (waitedIn_ == Time().FrameCount()) return;
    if (condition_ && !condition_()) {
      due = Now();
      return;
    }
    waiting_.resume();
    // Tests the outermost routine, since an inner one ends by resuming its caller.
    if (!routine_.handle_.done()) return;
    ended = true;
    if (const auto failure = routine_.handle_.promise().failure) std::rethrow_exception(failure);
  }

 private:
  Routine routine_;
  Routine::Handle waiting_;  // the innermost routine
  std::function<bool()> condition_;
  int64_t waitedIn_ = -1;
};

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::Return::await_suspend(Handle ended) noexcept {
  if (ended.promise().caller) return ended.promise().caller;
  // With no caller, control returns to the resume in Fire.
  return std::noop_coroutine();
}

Promise::Wait Promise::await_transform(Seconds delay) {
  task->Wait(Handle::from_promise(*this), delay);
  return {.ready = false};
}

Promise::Wait Promise::await_transform(const Until& until) {
  if (until.condition()) return {.ready = true};
  task->Wait(Handle::from_promise(*this), RealSeconds(0), until.condition);
  return {.ready = false};
}

Promise::Call Promise::await_transform(Routine&& inner) {
  // Gives the inner routine's own waits the same task to postpone.
  inner.handle_.promise().task = task;
  inner.handle_.promise().caller = Handle::from_promise(*this);
  return {.inner = inner.handle_};
}

Pending Routine::Start(Component& owner) && {
  const auto task = std::make_shared<RoutineTask>(owner, std::move(*this));
  // Added before the first Fire, during which a wait may already postpone it.
  Pending pending = Tasks().Add(task, 0);
  task->Fire();
  return pending;
}

}  // namespace hexpour
