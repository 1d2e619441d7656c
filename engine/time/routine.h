#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/clock.h"
#include "engine/time/pending.h"

namespace hexpour {

class Component;
class RoutineTask;

struct NextFrame {};

// Goes on at once if the condition holds, else in the first frame in which it does.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  std::function<bool()> condition;
};

// A timed sequence, written as a coroutine and run by Component::StartRoutine. It can `co_await` Seconds,
// RealSeconds, NextFrame, Until and another Routine. Take parameters by value, and write it as a function,
// not as a capturing lambda: both outlive the call.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // When a routine ends, the one that awaited it goes on.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept;
    };

    struct Wait {
      bool ready;
      bool await_ready() const { return ready; }
      void await_suspend(Handle) const {}
      void await_resume() const {}
    };

    struct Call : std::suspend_always {
      Handle inner;
      Handle await_suspend(Handle) const { return inner; }
      void await_resume() const {
        if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(Seconds delay);
    Wait await_transform(NextFrame) { return await_transform(RealSeconds(0)); }
    Wait await_transform(const Until& until);
    Call await_transform(Routine&& inner);

    RoutineTask* task = nullptr;
    Handle caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Component;
  friend class RoutineTask;

  explicit Routine(Handle handle) : handle_(handle) {}
  Pending Start(Component& owner) &&;

  Handle handle_;
};

}  // namespace hexpour
