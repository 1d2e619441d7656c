#pragma once

#include "engine/time/routine.h"

namespace hexpour {

enum class RequestStatus { Running, Completed, Faulted, Canceled };

// Work that an outside service does between frames. Destroying it abandons the work.
class Request {
 public:
  virtual ~Request() = default;

  // Takes the work as far as it goes without waiting.
  virtual RequestStatus Poll() = 0;
};

// Ends with the request, in the next frame at the earliest. Poll then tells how it went.
inline Routine EndOf(Request& request) {
  do {
    co_await NextFrame();
  } while (request.Poll() == RequestStatus::Running);
}

}  // namespace hexpour
