#pragma once

#include <SDL.h>

#include <memory>

#include "platform/desktop/system.h"

namespace hexpour {

// Owns what a C library made, and gives it back through `Free`.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

// Keeps a part of SDL running. It reads as false if that part would not start.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 part) : part_(part) {
    const MutedStandardError muted;
    running_ = SDL_InitSubSystem(part) == 0;
  }
  ~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(part_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  explicit operator bool() const { return running_; }

 private:
  Uint32 part_;
  bool running_;
};

}  // namespace hexpour
