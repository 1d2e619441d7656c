#pragma once

#include <memory>
#include <optional>

#include "engine/device/screen.h"
#include "engine/run.h"

namespace hexpour {

// The player's computer as the game's host: its window and its device.
class Desktop {
 public:
  // Throws std::runtime_error if there is no display or no OpenGL ES 3.
  Desktop(std::optional<Vec2> windowSize, const FileStore& assets, bool verbose);
  ~Desktop();

  HostDevice& GetDevice();
  Display GetDisplay() const;

  // Returns once the window was closed or a signal asked for the end, and the run has quit.
  void Play(Run& run);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace hexpour
