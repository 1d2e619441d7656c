#pragma once

#include <map>
#include <memory>

struct ImFont;

namespace hexpour {

// Dear ImGui's fonts: one for each size in use, so that every size is sharp. The texture id of each is the
// address of its AtlasRegion.
class GuiFonts {
 public:
  GuiFonts();
  ~GuiFonts();

  // In screen pixels. A size too small to read or too large to keep gets the nearest that is neither.
  ImFont& OfSize(int size);

 private:
  struct Baked;

  std::map<int, std::unique_ptr<Baked>> baked_;
};

}  // namespace hexpour
