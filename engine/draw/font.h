#pragma once

#include <memory>
#include <unordered_map>

#include "engine/draw/atlas.h"

namespace hexpour {

// The game's typeface, with a fallback behind it. Measures are in ems. Glyphs are kept as distance fields,
// so that one picture serves every size and every width of outline.
class Font {
 public:
  // How far the field reaches to either side of a glyph's edge, which lies at 0.5.
  static constexpr float kReach = 0.2f;
  static constexpr float kCapHeight = 0.73f;

  struct Glyph {
    Rect box;  // about the pen, the reach included; empty for a blank
    AtlasRegion region;
  };

  Font();
  ~Font();

  float Advance(char32_t code);
  const Glyph& GlyphOf(char32_t code);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int atlasGeneration_ = 0;
};

}  // namespace hexpour
