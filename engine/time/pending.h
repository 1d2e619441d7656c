#pragma once

#include <memory>

namespace hexpour {

class Task;

// A handle on a timed call, a routine or a tween. Dropping it changes nothing.
class Pending {
 public:
  Pending() = default;
  explicit Pending(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsPending() const;
  // Ends it where it stands, without its completion.
  void Kill() const;

 protected:
  std::weak_ptr<Task> task_;
};

}  // namespace hexpour
