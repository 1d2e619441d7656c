#pragma once

#include "engine/run.h"

namespace hexpour {

// The ends that come from outside the window, each made into the quit that saves: a hangup of the terminal,
// which asks as SIGTERM does, and the loss of the display, after which nothing can go on.
class Endings {
 public:
  explicit Endings(Run& run);
  ~Endings();
  Endings(const Endings&) = delete;
  Endings& operator=(const Endings&) = delete;

  // A hangup has asked for the end.
  bool Asked() const;

 private:
  bool hangUpIgnored_;
};

}  // namespace hexpour
