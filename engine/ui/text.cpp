#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "engine/draw/font.h"
#include "engine/run.h"

namespace hexpour {
namespace {

struct Line {
  std::u32string_view codes;
  float width;
};

// Breaks at line ends, and at the last blank before `limit` ems. A word that is too long is split only if
// `splitWords`.
std::vector<Line> BreakLines(std::u32string_view text, float limit, float tracking, bool splitWords) {
  Font& font = PerRun<Font>();
  std::vector<Line> lines;
  while (true) {
    size_t end = 0, blank = 0;
    float width = 0, widthAtBlank = 0;
    for (; end < text.size() && text[end] != '\n'; ++end) {
      if (text[end] == ' ') std::tie(blank, widthAtBlank) = std::pair(end, width);
      const float wider = width + font.Advance(text[end]) + tracking;
      if (wider > limit && (blank > 0 || (splitWords && end > 0))) {
        if (blank > 0) std::tie(end, width) = std::pair(blank, widthAtBlank);
        break;
      }
      width = wider;
    }
    lines.push_back({text.substr(0, end), width});
    // Blanks at a break begin no line of their own.
    end = text.find_first_not_of(' ', end);
    if (end == text.npos) return lines;
    text.remove_prefix(text[end] == '\n' ? end + 1 : end);
  }
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laid_ = false;
}

Rect Text::Bounds() {
  Lay();
  return bounds_;
}

float Text::FittedSize() {
  Lay();
  return fittedSize_;
}

void Text::Lay() {
  const Rect rect = GetNode().LocalRect();
  if (laid_ && laidRect_ == rect && laidStyle_ == style) return;
  laid_ = true;
  laidRect_ = rect;
  laidStyle_ = style;

  const std::u32string codes = DecodeUtf8(text_);
  const auto limit = [](float side) { return side > 0 ? side : INFINITY; };
  const Vec2 room(limit(rect.Size().x), limit(rect.Size().y));
  const float tracking = style.outline * 0.25f;
  std::vector<Line> lines;
  Vec2 block;  // in ems
  for (fittedSize_ = style.size;; fittedSize_ *= 0.95f) {
    const float wrapAt = style.wrap ? room.x / fittedSize_ - 2 * style.outline : INFINITY;
    lines = BreakLines(codes, wrapAt, tracking, /*splitWords=*/room.y == INFINITY);
    block = {std::ranges::max(lines, {}, &Line::width).width + 2 * style.outline,
             1 + (lines.size() - 1) * style.lineHeight};
    const float fits = std::min(room.x / block.x, room.y / block.y);
    // Smaller text wraps anew, so it is tried step by step; a single line is simply scaled.
    if (fittedSize_ > fits * 1.001f && style.wrap && fittedSize_ > style.size / 4) continue;
    fittedSize_ = std::min(fittedSize_, fits);
    break;
  }

  const Vec2 size = block * fittedSize_;
  bounds_.min = rect.min + (rect.Size() - size) * style.align;
  bounds_.max = bounds_.min + size;
  glyphs_.clear();
  Font& font = PerRun<Font>();
  Vec2 pen(0, block.y - (1 + Font::kCapHeight) / 2);
  for (const Line& line : lines) {
    pen.x = style.outline + tracking / 2 + (block.x - 2 * style.outline - line.width) * style.align.x;
    for (const char32_t code : line.codes) {
      if (code > ' ') glyphs_.push_back({code, bounds_.min + pen * fittedSize_});
      pen.x += font.Advance(code) + tracking;
    }
    pen.y -= style.lineHeight;
  }
}

void Text::Paint(Painter& painter) {
  Lay();
  Font& font = PerRun<Font>();
  const float pixelsPerEm = std::max(painter.PixelsPerUnit() * fittedSize_, 1.0f);
  const auto paint = [&](Color tint, float grow, float drop) {
    const Ink ink{.edge = 0.5f - grow / (2 * Font::kReach), .sharpness = 2 * Font::kReach * pixelsPerEm};
    // The field is empty beyond what this pass shows, and leaving that out saves most of the pixels.
    const float trim = std::max(Font::kReach - grow - 1 / pixelsPerEm, 0.0f);
    for (const auto& [code, pen] : glyphs_) {
      const Font::Glyph& glyph = font.GlyphOf(code);
      if (glyph.box.IsEmpty()) continue;
      const Vec2 cut = trim / glyph.box.Size();
      const Vec2 at = pen - Vec2(0, drop * fittedSize_);
      painter.Quad({glyph.region.page, {glyph.region.uv.At(cut), glyph.region.uv.At(1.0f - cut)}},
                   {at + glyph.box.At(cut) * fittedSize_, at + glyph.box.At(1.0f - cut) * fittedSize_}, tint,
                   ink);
    }
  };
  // Every outline lies beneath every letter.
  const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
  if (style.drop > 0) paint(outline, style.outline, style.drop);
  if (style.outline > 0) paint(outline, style.outline, 0);
  paint(color, 0, 0);
}

}  // namespace hexpour
