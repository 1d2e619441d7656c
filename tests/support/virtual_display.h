#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "tests/support/process.h"

struct _XDisplay;

namespace hexpour {

// An X server of the test's own, and the little of a window manager that it takes to close a window.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 screen = {800, 600});
  ~VirtualDisplay();

  // The value for DISPLAY.
  const std::string& Name() const { return name_; }

  // Whether a window of this title is up with anything but black in it.
  bool ShowsPicture(std::string_view title) const;
  // Points are pixels from the window's top left. Black where there is no window.
  Color ColorAt(std::string_view title, Vec2 point) const;
  // Presses the left button, moves the mouse and lets go.
  void Drag(std::string_view title, Vec2 from, Vec2 to) const;
  // Presses and releases a key, such as Escape, in that window.
  void Press(std::string_view title, std::string_view key) const;
  // Does what the window's close button does.
  void Close(std::string_view title) const;
  // Ends the server, as a display does that goes away. Nothing else may be asked of it afterwards.
  void Lose();

 private:
  unsigned long Find(std::string_view title) const;
  unsigned long PixelAt(unsigned long window, int x, int y) const;

  Process server_;
  std::string name_;
  _XDisplay* connection_;
};

}  // namespace hexpour
