/*
 * Carries out the life cycle of components and the work they leave pending. Sync compares what the
 * node and the enabled flag call for with what was last reported, and runs the callbacks that make
 * up the difference. Timed calls and routines are tasks in the run's scheduler that carry their
 * owner, so they are cancelled by matching on it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"

namespace hexpour {
namespace {

class TimedCall final : public Task {
 public:
  static constexpr float kOnce = -1;

  TimedCall(Component& owner, std::string_view name, float period, Action action)
      : Task(Kind::Call, owner), period_(period), action_(std::move(action)) {
    this->name = name;
  }

  void Fire() override {
    if (period_ == kOnce) {
      ended = true;
    } else {
      // The next time counts from the last due time, which keeps the rhythm steady. With a period
      // of 0.5, a call due at 1.0 and fired at 1.1 is next due at 1.5; fired at 3.0, it is due at
      // 3.0 and the missed turns are dropped.
      due = std::max(due + period_, Now());
    }
    if (action_) action_();
  }

 private:
  float period_;
  Action action_;
};

auto CallsNamed(const Component& owner, std::string_view name) {
  // The test refers to the owner and the name without copying them, so it must be used while both
  // last.
  return [&owner, name](const Task& task) {
    return task.kind == Task::Kind::Call && task.owner == &owner && task.name == name;
  };
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

void Component::Sync() {
  const auto present = [this] { return node_->ActiveInHierarchy() && !IsDoomed(); };
  if (!awake_ && present()) {
    // Set before the callback, so that a nested Sync does not run Awake twice.
    awake_ = true;
    Awake();
  }
  // Checked again, because Awake may have deactivated or doomed the node.
  const bool live = enabled_ && present();
  if (live) TheScene().Enlist(*this);
  if (live == live_) return;
  // Stored first, so that if OnEnable disables the component, the nested Sync sees it as live and
  // runs OnDisable.
  live_ = live;
  live ? OnEnable() : OnDisable();
}

Pending Component::Invoke(std::string_view name, Seconds delay, Action action) {
  const auto call = std::make_shared<TimedCall>(*this, name, TimedCall::kOnce, std::move(action));
  return Tasks().Add(call, delay);
}

Pending Component::InvokeRepeating(std::string_view name, Seconds delay, float period, Action action) {
  // The clamp keeps a negative period from being taken for kOnce.
  const auto call = std::make_shared<TimedCall>(*this, name, std::max(period, 0.0f), std::move(action));
  return Tasks().Add(call, delay);
}

void Component::CancelInvoke(std::string_view name) { Tasks().EndIf(CallsNamed(*this, name)); }
bool Component::IsInvoking(std::string_view name) const { return Tasks().Any(CallsNamed(*this, name)); }

Pending Component::StartRoutine(Routine routine) {
  if (!node_->ActiveInHierarchy()) {
    LogWarning("A routine was not started: the node '{}' is inactive", node_->Name());
    return {};
  }
  hasRoutines_ = true;
  return std::move(routine).Start(*this);
}

void Component::StopRoutines() {
  // The flag saves a search through the tasks when no routine was started since the last stop.
  if (!std::exchange(hasRoutines_, false)) return;
  Tasks().EndIf([this](const Task& task) { return task.kind == Task::Kind::Routine && task.owner == this; });
}

void Component::CancelPending() {
  Tasks().EndIf([this](const Task& task) { return task.owner == this; });
}

}  // namespace hexpour
