#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace hexpour {

// A bitmap's place in the atlas. `uv.min` belongs to its lower left corner.
struct AtlasRegion {
  static constexpr int kAnyPage = -1;

  int page = kAnyPage;
  Rect uv;
};

// Packs sprites and glyphs into shared pages as they are first drawn. A sprite goes in only at the sizes that
// this screen needs, each half the one before, which keeps it sharp and the pages few.
class Atlas {
 public:
  // For drawing at `scale` times the native size.
  AtlasRegion Find(const Sprite& sprite, float scale);
  Vec2 NativeSize(const Sprite& sprite);
  AtlasRegion Add(const Bitmap& bitmap);
  bool IsEmpty() const { return pages_ == 0; }

  std::vector<AtlasUpload> TakeUploads() { return std::exchange(uploads_, {}); }

 private:
  static constexpr int kLevels = 5;

  struct Entry {
    Vec2 nativeSize{0};
    std::array<std::optional<AtlasRegion>, kLevels> levels;
  };
  struct Space {
    int page, x, y, width, height;
  };

  Entry& EntryOf(const Sprite& sprite);
  Space TakeSpace(int width, int height);

  std::map<std::string, Entry> sprites_;
  int pages_ = 0;
  std::vector<Space> free_;
  std::vector<AtlasUpload> uploads_;
};

// Reads "art/<name>.png", at twice the native size. Throws FileError.
Bitmap LoadBitmap(std::string_view name);

}  // namespace hexpour
