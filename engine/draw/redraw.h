#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/draw_list.h"

namespace hexpour {

// What a draw list shows, in numbers: lists with the same digest draw the same picture.
struct DrawDigest {
  uint64_t whole = 0;
  // Of what the one run of solids draws, when there is exactly one: the layer that they are drawn on.
  std::optional<uint64_t> solids;

  bool operator==(const DrawDigest&) const = default;
};

DrawDigest Digest(const DrawList& list);

struct Redraw {
  bool needed = true;
  // The layer of solids of the last picture drawn may stand, and only what lies around it is drawn anew.
  bool keepSolids = false;
};

// Draws a frame only when it would differ from the last one drawn. A still screen costs its logic alone.
class RedrawDecision {
 public:
  // A list that uploads pictures is always drawn, since its uploads are handed out once.
  Redraw Decide(const DrawList& list);
  // The picture on the screen is gone, or was never there: the next list is drawn whole.
  void Forget() { last_.reset(); }

 private:
  std::optional<DrawDigest> last_;
};

}  // namespace hexpour
