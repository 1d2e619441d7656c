#include "engine/draw/atlas.h"

#include <stb_image.h>

#include <bit>

#include "engine/device/screen.h"
#include "engine/run.h"

namespace hexpour {
namespace {

constexpr float kSourceScale = 2;
constexpr int kWhiteSize = 4;  // every page has a white corner, so plain shapes join any batch
constexpr int kLargestPageSize = 2 * kAtlasPageSize;
constexpr double kPacked = 0.8;  // of a page, the rest being gaps
// In the pixels that pictures may take.
constexpr double kSmallPage = kPacked * kAtlasPageSize * kAtlasPageSize;
constexpr double kSmallBudget = Atlas::kPageBudget * kSmallPage;

// The size, each half the one before, that draws a sprite sharply at `scale` times its native size.
int LevelAtRest(float scale) {
  // A little magnification is sharper than a level twice as large, and far smaller.
  const float exact = std::log2(kSourceScale / std::max(scale, 1e-3f));
  return std::max(static_cast<int>(exact + 0.2f), 0);
}
float ScreenScale() { return Screen().Size().y / 1920; }

// Pages that hold the pictures at rest of a window of 540 × 960 hold those of a larger window when their
// side grows as the pictures do.
int PageSizeForScreen() {
  constexpr int kSmallestPagesAt = 2;  // the level at rest of a window of 540 × 960
  const int doublings = std::max(kSmallestPagesAt - LevelAtRest(ScreenScale()), 0);
  const int renderable = std::max(std::bit_floor(static_cast<unsigned>(Screen().GetDisplay().largestTexture)),
                                  static_cast<unsigned>(kAtlasPageSize));
  return std::min({kAtlasPageSize << doublings, kLargestPageSize, static_cast<int>(renderable)});
}

std::string ReadPng(std::string_view name) { return Assets().Read(fmt::format("art/{}.png", name)); }
const stbi_uc* Bytes(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

Bitmap Halve(const Bitmap& full) {
  Bitmap half{(full.width + 1) / 2, (full.height + 1) / 2};
  half.pixels.reserve(static_cast<size_t>(half.width) * half.height);
  for (int y = 0; y < full.height; y += 2) {
    const Rgba8* upper = &full.pixels[y * full.width];
    const Rgba8* lower = &full.pixels[std::min(y + 1, full.height - 1) * full.width];
    for (int x = 0; x < full.width; x += 2) {
      const int right = std::min(x + 1, full.width - 1);
      Rgba8& mean = half.pixels.emplace_back();
      for (int c = 0; c < 4; ++c)
        mean[c] = (upper[x][c] + upper[right][c] + lower[x][c] + lower[right][c] + 2) / 4;
    }
  }
  return half;
}

// Repeats the edge pixels once, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& inner) {
  Bitmap outer{inner.width + 2, inner.height + 2};
  outer.pixels.reserve(static_cast<size_t>(outer.width) * outer.height);
  for (int y = -1; y <= inner.height; ++y) {
    const Rgba8* row = &inner.pixels[std::clamp(y, 0, inner.height - 1) * inner.width];
    outer.pixels.push_back(row[0]);
    outer.pixels.insert(outer.pixels.end(), row, row + inner.width);
    outer.pixels.push_back(row[inner.width - 1]);
  }
  return outer;
}

}  // namespace

Bitmap LoadBitmap(std::string_view name) {
  const std::string file = ReadPng(name);
  Bitmap bitmap;
  const std::unique_ptr<stbi_uc, void (*)(void*)> data(
      stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &bitmap.width, &bitmap.height,
                            nullptr, 4),
      stbi_image_free);
  if (!data) throw FileError(fmt::format("the picture {} is damaged", name));
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  const stbi_uc* source = data.get();
  for (Rgba8& pixel : bitmap.pixels) {
    for (int c = 0; c < 3; ++c) pixel[c] = (source[c] * source[3] + 127) / 255;
    pixel[3] = source[3];
    source += 4;
  }
  return bitmap;
}

Vec2 Sprite::NativeSize() const { return PerRun<Atlas>().NativeSize(*this); }

Vec2 Atlas::NativeSize(const Sprite& sprite) {
  return sprite.Name().empty() ? Vec2(kWhiteSize) : EntryOf(sprite).nativeSize;
}

Atlas::Entry& Atlas::EntryOf(const Sprite& sprite) {
  if (const auto known = sprites_.find(sprite.Name()); known != sprites_.end()) return known->second;
  const std::string file = ReadPng(sprite.Name());
  int width = 0, height = 0;
  if (!stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, nullptr)) {
    throw FileError(fmt::format("the picture {} is damaged", sprite.Name()));
  }
  return sprites_[sprite.Name()] = {.nativeSize = Vec2(width, height) / kSourceScale};
}

AtlasRegion Atlas::Find(const Sprite& sprite, float scale) {
  if (sprite.Name().empty()) return {.uv = Rect::Around(Vec2(kWhiteSize / 2.0f / pageSize_), Vec2(0))};

  auto& [nativeSize, levels, drawnIn] = EntryOf(sprite);
  // A picture that outgrows a page does without its finest levels.
  const int longestSide = pageSize_ - kWhiteSize - 2;  // what is left beside the padding
  const float excess = std::max(nativeSize.x, nativeSize.y) * kSourceScale / static_cast<float>(longestSide);
  const int finestToFit = std::clamp(static_cast<int>(std::ceil(std::log2(excess))), 0, kLevels - 1);
  const auto levelFor = [finestToFit](float scale) {
    return std::clamp(LevelAtRest(scale), finestToFit, kLevels - 1);
  };
  const int wanted = levelFor(scale);
  drawnIn[wanted] = frame_;
  if (levels[wanted]) return *levels[wanted];

  // Things grow as they appear: load down from the size at rest, and not once for each size on the way.
  const int finest = std::min(wanted, levelFor(ScreenScale()));
  Bitmap bitmap = LoadBitmap(sprite.Name());
  for (int level = 0; level < kLevels; ++level, bitmap = Halve(bitmap)) {
    if (level >= finest && !levels[level]) levels[level] = Add(bitmap);
  }
  return *levels[wanted];
}

void Atlas::BeginFrame() {
  ++frame_;
  if (const int side = PageSizeForScreen(); side != pageSize_) {
    if (pages_ > 0) Wipe();
    pageSize_ = side;
    budget_ = PagesFor(kSmallBudget);
  }
  if (++framesSinceWipe_ < kSettleFrames) return;
  const auto [pixels, touched] = LastFrame();
  const int needed = PagesFor(pixels);
  // How far a screen spreads once packed alone is the measure of later spreading.
  if (framesSinceWipe_ == kSettleFrames) baseSpread_ = touched - needed;
  const bool spread = touched - needed > baseSpread_ + 1;
  if (!crowded_ && !spread) return;
  crowded_ = false;
  // With room for one small page more than a frame needs, a screen and what opens over it lie together.
  budget_ = std::max(PagesFor(kSmallBudget), PagesFor(pixels + kSmallPage));
  if (pages_ >= budget_ || spread) Wipe();
}

std::pair<double, int> Atlas::LastFrame() const {
  double pixels = 0;
  uint64_t pages = 0;
  for (const auto& [name, entry] : sprites_) {
    for (int level = 0; level < kLevels; ++level) {
      if (entry.drawnIn[level] != frame_ - 1 || !entry.levels[level]) continue;
      const Vec2 size = glm::abs(entry.levels[level]->uv.Size()) * static_cast<float>(pageSize_) + 2.0f;
      pixels += size.x * size.y;
      pages |= uint64_t{1} << std::min(entry.levels[level]->page, 63);
    }
  }
  return {pixels, std::popcount(pages)};
}

int Atlas::PagesFor(double pixels) const {
  const double page = static_cast<double>(pageSize_) * pageSize_;
  return static_cast<int>(std::ceil(pixels / kPacked / page));
}

void Atlas::Wipe() {
  for (auto& [name, entry] : sprites_) entry.levels = {};
  free_.clear();
  // The renderer lets the old pages go when the generation changes.
  uploads_.clear();
  pages_ = 0;
  ++generation_;
  framesSinceWipe_ = 0;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = Padded(bitmap);
  const Space space = TakeSpace(padded.width, padded.height);
  const Vec2 corner(space.x + 1, space.y + 1);
  uploads_.push_back({space.page, space.x, space.y, std::move(padded)});
  const auto uv = [&](int x, int y) { return (corner + Vec2(x, y)) / static_cast<float>(pageSize_); };
  return {space.page, {uv(0, bitmap.height), uv(bitmap.width, 0)}};
}

// Takes the corner of the smallest free space that will do, and leaves the rest of it in two pieces.
Atlas::Space Atlas::TakeSpace(int width, int height) {
  if (width > pageSize_ || height > pageSize_ - kWhiteSize) {
    throw std::logic_error("a picture is larger than an atlas page");
  }
  const auto fits = [=](const Space& space) { return space.width >= width && space.height >= height; };
  if (std::ranges::none_of(free_, fits)) {
    crowded_ = crowded_ || pages_ >= budget_;
    const std::vector white(kWhiteSize * kWhiteSize, Rgba8{255, 255, 255, 255});
    uploads_.push_back({pages_, 0, 0, {kWhiteSize, kWhiteSize, white}});
    free_.push_back({pages_++, 0, kWhiteSize, pageSize_, pageSize_ - kWhiteSize});
  }
  const auto best = std::ranges::min_element(free_, {}, [&](const Space& space) {
    return std::tuple(!fits(space), space.page, space.width * space.height);
  });
  const Space space = *best;
  const int right = space.width - width, below = space.height - height;
  // The corner that both could have goes where it makes the largest piece.
  const bool cutAcross = space.width * below >= right * space.height;
  *best = {space.page, space.x + width, space.y, right, cutAcross ? height : space.height};
  free_.push_back({space.page, space.x, space.y + height, cutAcross ? space.width : width, below});
  return space;
}

}  // namespace hexpour
