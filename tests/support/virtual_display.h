#pragma once

#include "tests/support/process.h"

struct _XDisplay;

namespace hexpour {

// An X server of the test's own, and the little of a window manager that it takes to close a window.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // The value for DISPLAY.
  const std::string& Name() const { return name_; }

  // Whether a window of this title is up with anything but black in it.
  bool ShowsPicture(std::string_view title) const;
  // Does what the window's close button does.
  void Close(std::string_view title) const;

 private:
  unsigned long Find(std::string_view title) const;

  Process server_;
  std::string name_;
  _XDisplay* connection_;
};

}  // namespace hexpour
