/*
 * Turns characters into distance fields in the atlas and measures how far they move the pen. For a
 * new character GlyphOf has Faces render the shape at 240 pixels to the em; DistanceField then
 * measures how far its pixels lie from the outline and averages 4 × 4 of them into a texel.
 * Advances are cached for the life of the font, but glyphs only until the atlas is wiped, since
 * they hold regions of its pages.
 */
#include "engine/draw/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/run.h"

namespace hexpour {
namespace {

constexpr int kTexelsPerEm = 60;
constexpr int kOversampling = 4;
constexpr int kPixelsPerEm = kTexelsPerEm * kOversampling;
// 48 pixels, or 12 texels, are added on every side, so that the field can fade out fully around
// the shape.
constexpr int kMargin = static_cast<int>(Font::kReach * kPixelsPerEm);
constexpr float kFar = 1e9f;

// Squared distances along one row or column, as the lower envelope of parabolas (Felzenszwalb, Huttenlocher).
void SpreadLine(float* line, int count, int stride) {
  struct Parabola {
    int apex;
    float height, from;
  };
  std::vector<Parabola> envelope;
  for (int q = 0; q < count; ++q) {
    const float height = line[q * stride];
    if (height >= kFar) continue;
    float from = -kFar;
    for (; !envelope.empty(); envelope.pop_back()) {
      const Parabola& p = envelope.back();
      // Where the new parabola dips below the last one: two of height 0 at 0 and 4 meet at 16 / 8
      // = 2. If that is no later than the last one's own start, the last is lowest nowhere and is
      // dropped.
      from = (height - p.height + q * q - p.apex * p.apex) / (2.0f * (q - p.apex));
      if (from > p.from) break;
    }
    envelope.push_back({q, height, envelope.empty() ? -kFar : from});
  }
  // A column without a source stays at kFar, and the later pass along the rows can fill it from
  // other columns.
  if (envelope.empty()) return;
  auto p = envelope.begin();
  for (int q = 0; q < count; ++q) {
    while (p + 1 != envelope.end() && p[1].from < q) ++p;
    line[q * stride] = p->height + (q - p->apex) * (q - p->apex);
  }
}

// For each pixel, the squared distance to the nearest pixel that is `inked` or not.
std::vector<float> SquaredDistances(const FT_Bitmap& shape, int width, int height, bool inked) {
  // The margin counts as paper, so it starts far from ink and at distance 0 from paper.
  std::vector<float> field(static_cast<size_t>(width) * height, inked ? kFar : 0);
  for (int y = 0; y < static_cast<int>(shape.rows); ++y) {
    for (int x = 0; x < static_cast<int>(shape.width); ++x) {
      const bool ink = shape.buffer[y * shape.pitch + x] >= 128;
      field[(y + kMargin) * width + x + kMargin] = ink == inked ? 0 : kFar;
    }
  }
  // Squared distances add up over the axes: a source 4 down and 3 across gives 16 after the
  // columns and 25 after the rows.
  for (int x = 0; x < width; ++x) SpreadLine(&field[x], height, width);
  for (int y = 0; y < height; ++y) SpreadLine(&field[y * width], width, 1);
  return field;
}

Bitmap DistanceField(const FT_Bitmap& shape) {
  // Rounds up to whole texels: 101 pixels and two margins make 197, which take 50 texels.
  const auto texels = [](int pixels) { return (pixels + 2 * kMargin + kOversampling - 1) / kOversampling; };
  Bitmap field{texels(shape.width), texels(shape.rows)};
  const int width = field.width * kOversampling, height = field.height * kOversampling;
  const std::vector<float> toInk = SquaredDistances(shape, width, height, true);
  const std::vector<float> toPaper = SquaredDistances(shape, width, height, false);

  for (int y = 0; y < height; y += kOversampling) {
    for (int x = 0; x < width; x += kOversampling) {
      float depth = 0;
      for (int i = 0; i < kOversampling * kOversampling; ++i) {
        const int at = (y + i / kOversampling) * width + x + i % kOversampling;
        // The edge runs halfway between an ink pixel and its paper neighbour, so these get 0.5 and
        // -0.5 rather than 1 and -1.
        depth += toInk[at] > 0 ? 0.5f - std::sqrt(toInk[at]) : std::sqrt(toPaper[at]) - 0.5f;
      }
      depth /= kOversampling * kOversampling;
      // A depth of 48 pixels inside gives 255, the edge 128, and 48 outside gives 0.
      const auto value = static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2 * kMargin))));
      field.pixels.push_back({value, value, value, value});
    }
  }
  return field;
}

}  // namespace

struct Font::Faces {
  Faces() {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) throw std::runtime_error("FreeType did not start");
    library.reset(raw);
    for (int i = 0; i < 2; ++i) {
      const auto* bytes = reinterpret_cast<const FT_Byte*>(files[i].data());
      if (FT_New_Memory_Face(raw, bytes, files[i].size(), 0, &faces[i]) != 0)
        throw FileError("a font is damaged");
      FT_Set_Pixel_Sizes(faces[i], 0, kPixelsPerEm);
    }
  }

  // A character that neither face has is drawn as the fallback's box.
  FT_GlyphSlot Load(char32_t code, int flags) const {
    FT_Face face = faces[FT_Get_Char_Index(faces[0], code) != 0 ? 0 : 1];
    return FT_Load_Char(face, code, FT_LOAD_NO_HINTING | flags) == 0 ? face->glyph : nullptr;
  }

  // FreeType reads from these bytes for as long as a face is open, so they are declared first and
  // destroyed after the library.
  const std::string files[2] = {Assets().Read("fonts/main.otf"), Assets().Read("fonts/fallback.ttf")};
  std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, FT_Done_FreeType};
  FT_Face faces[2] = {};  // the library owns them
};

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code, 0.0f);
  if (FT_GlyphSlot slot = isNew ? faces_->Load(code, 0) : nullptr) {
    // FreeType counts advances in 64ths of a pixel: 7680 is 120 pixels, or 0.5 em. A glyph that
    // fails to load keeps 0.
    entry->second = slot->advance.x / 64.0f / kPixelsPerEm;
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
  if (const int generation = PerRun<Atlas>().Generation(); generation != atlasGeneration_) {
    glyphs_.clear();
    atlasGeneration_ = generation;
  }
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  FT_GlyphSlot slot = isNew ? faces_->Load(code, FT_LOAD_RENDER) : nullptr;
  if (slot && slot->bitmap.width > 0) {
    const Bitmap field = DistanceField(slot->bitmap);
    // The bitmap's place is relative to the pen on the baseline, with y up. The margin moves the
    // corner out by 0.2 em; what rounding up added falls to the right and below.
    const Vec2 topLeft = Vec2(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin) / float{kPixelsPerEm};
    const Vec2 size = Vec2(field.width, field.height) / float{kTexelsPerEm};
    entry->second = {{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, PerRun<Atlas>().Add(field)};
  }
  return entry->second;
}

}  // namespace hexpour
