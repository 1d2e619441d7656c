/*
 * Steps the tasks whose owners run, fires those that are due, and only then drops the ones that
 * have ended. Add and Postpone stamp the due time and a rising order number by which Advance
 * settles ties.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/scene.h"

namespace hexpour {
namespace {

// Due times are compared in these steps, so that six frames of 1/60 s make a delay of 0.1f.
constexpr double kResolution = 1e-5;

}  // namespace

bool Pending::IsPending() const {
  const auto task = task_.lock();
  return task && task->IsPending();
}

void Pending::Kill() const {
  if (const auto task = task_.lock()) task->ended = true;
}

Pending Scheduler::Add(std::shared_ptr<Task> task, Seconds delay) {
  Postpone(*task, delay);
  return Pending(tasks_.emplace_back(std::move(task)));
}

void Scheduler::Postpone(Task& task, Seconds delay) {
  task.realTime = delay.realTime;
  task.due = task.Now() + std::max(0.0, delay.count);
  task.order = ++scheduled_;
}

void Scheduler::Advance() {
  const auto runs = [&scene = TheScene()](const Task& task) {
    return task.IsPending() && scene.Runs(*task.owner);
  };

  due_.clear();
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!runs(task)) continue;
    task.Step();
    // A delay of 0.1f is about 0.1000000015, so at 0.1 the quotient is about -0.00015: due, and
    // rounded to 0.
    const double lateness = (task.Now() - task.due) / kResolution;
    if (lateness > -0.5) due_.push_back({std::llround(lateness), task.order, &task});
  }

  std::ranges::sort(due_, {}, [](const Due& due) { return std::pair(-due.lateness, due.order); });
  for (const Due& due : due_) {
    // Asked again, since a callback that fired earlier may have ended this task.
    if (runs(*due.task)) due.task->Fire();
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->IsPending(); });
}

}  // namespace hexpour
