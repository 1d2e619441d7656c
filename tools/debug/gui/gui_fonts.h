#pragma once

#include <map>
#include <memory>

#include "engine/draw/atlas.h"

struct ImFont;

namespace hexpour {

// Dear ImGui's fonts: one for each size in use, so that every size is sharp. The texture id of each leads to
// its AtlasRegion through RegionOf.
class GuiFonts {
 public:
  GuiFonts();
  ~GuiFonts();

  // Packs the font's picture again when the atlas has been wiped since.
  static const AtlasRegion& RegionOf(void* textureId);

  // In screen pixels. A size too small to read or too large to keep gets the nearest that is neither.
  ImFont& OfSize(int size);

 private:
  struct Baked;

  std::map<int, std::unique_ptr<Baked>> baked_;
};

}  // namespace hexpour
