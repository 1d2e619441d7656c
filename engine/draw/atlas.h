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
// this screen needs, each half the one before, which keeps it sharp and the pages few. When the pages are
// full they are wiped at the next frame and filled anew with what is drawn from then on, so that the pictures
// of a screen lie together whatever screens came before, and memory stays flat.
class Atlas {
 public:
  static constexpr int kPageBudget = 2;
  // No wipe comes sooner after the last, so that a screen coming in over a few frames is packed once.
  static constexpr int kSettleFrames = 10;

  // Before a frame is drawn. Regions handed out before a wipe are void after it: see `Generation()`.
  void BeginFrame();
  // Changes with every wipe, so that a cache of regions knows to forget them.
  int Generation() const { return generation_; }
  int Pages() const { return pages_; }
  // The side of a page, which grows with the window so that the pages of a screen are as few at any size.
  int PageSize() const { return pageSize_; }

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
    std::array<int, kLevels> drawnIn{};  // the last frame that asked for each
  };
  struct Space {
    int page, x, y, width, height;
  };

  Entry& EntryOf(const Sprite& sprite);
  Space TakeSpace(int width, int height);
  // The pixels of the last frame's pictures, and the pages that they lie on.
  std::pair<double, int> LastFrame() const;
  // The pages that so many pixels take once packed, with the gaps that packing leaves.
  int PagesFor(double pixels) const;
  void Wipe();

  std::map<std::string, Entry> sprites_;
  int pages_ = 0;
  // More pages are kept only when one frame's pictures need them, until the next wipe.
  int budget_ = kPageBudget;
  int pageSize_ = kAtlasPageSize;
  bool crowded_ = false;
  int frame_ = 0;
  int generation_ = 0;
  int framesSinceWipe_ = 0;
  int baseSpread_ = 0;
  std::vector<Space> free_;
  std::vector<AtlasUpload> uploads_;
};

// Reads "art/<name>.png", at twice the native size. Throws FileError.
Bitmap LoadBitmap(std::string_view name);

}  // namespace hexpour
