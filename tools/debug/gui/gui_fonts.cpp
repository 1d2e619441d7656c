/*
 * Bakes the interface's typeface at each pixel size asked for and lends the glyph picture to the
 * engine's atlas. OfSize bakes a size on first use and keeps it. The address of the baked entry
 * becomes the font's texture id, which is how RegionOf gets back from a draw command to the
 * picture. RegionOf also packs the picture again once the atlas has a new generation.
 */
#include "tools/debug/gui/gui_fonts.h"

#include <imgui.h>

#include "engine/draw/atlas.h"
#include "engine/run.h"

namespace hexpour {
namespace {

constexpr int kSmallest = 8, kLargest = 96;

Bitmap PictureOf(ImFontAtlas& glyphs) {
  Bitmap picture;
  unsigned char* coverage = nullptr;
  glyphs.GetTexDataAsAlpha8(&coverage, &picture.width, &picture.height);
  picture.pixels.resize(picture.width * picture.height);
  // Coverage goes into all the channels alike, not only into alpha.
  for (Rgba8& pixel : picture.pixels) pixel.fill(*coverage++);
  return picture;
}

}  // namespace

struct GuiFonts::Baked {
  ImFontAtlas glyphs;
  AtlasRegion region;
  int generation = -1;
};

const AtlasRegion& GuiFonts::RegionOf(void* textureId) {
  Baked& baked = *static_cast<Baked*>(textureId);
  Atlas& atlas = PerRun<Atlas>();
  if (baked.generation != atlas.Generation()) {
    baked.region = atlas.Add(PictureOf(baked.glyphs));
    baked.generation = atlas.Generation();
  }
  return baked.region;
}

// Defined here because the map's unique_ptr can only delete a Baked where that type is complete.
GuiFonts::GuiFonts() = default;
GuiFonts::~GuiFonts() = default;

ImFont& GuiFonts::OfSize(int size) {
  // A size of 4 becomes 8 and 200 becomes 96, so sizes beyond an end share one entry.
  size = std::clamp(size, kSmallest, kLargest);
  std::unique_ptr<Baked>& baked = baked_[size];
  if (!baked) {
    std::string face = Assets().Read("fonts/fallback.ttf");
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // it takes a copy
    config.OversampleH = 1;
    config.PixelSnapH = true;
    baked = std::make_unique<Baked>();
    baked->glyphs.Flags = ImFontAtlasFlags_NoPowerOfTwoHeight | ImFontAtlasFlags_NoMouseCursors;
    baked->glyphs.AddFontFromMemoryTTF(face.data(), static_cast<int>(face.size()), size, &config);
    // The glyphs are first rasterised in here, from the font data that ClearInputData drops below,
    // so this has to come first. The finished pixels stay for later packing.
    RegionOf(baked.get());
    baked->glyphs.SetTexID(baked.get());
    baked->glyphs.ClearInputData();
  }
  return *baked->glyphs.Fonts[0];
}

}  // namespace hexpour
