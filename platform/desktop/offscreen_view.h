#pragma once

#include <memory>
#include <string>

#include "engine/draw/draw_list.h"

namespace hexpour {

// Draws frames as the window does, but into memory.
class OffscreenView {
 public:
  explicit OffscreenView(Vec2 size);
  ~OffscreenView();

  // Draws a frame to its end, and returns the number of draw calls.
  int Draw(const DrawList& list);
  // The frame last drawn.
  Bitmap Picture() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Throws FileError.
void WritePng(const Bitmap& picture, const std::string& path);

}  // namespace hexpour
