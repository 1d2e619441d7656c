#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace hexpour {

struct TextStyle {
  float size = 48;
  // Where the text sits in its rectangle: (0, 1) is the upper left.
  Vec2 align{0.5f};
  bool wrap = false;
  float lineHeight = 1.15f;
  // The outline's width, and how far it drops below the text, in ems.
  float outline = 0;
  float drop = 0;
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

// Plain UTF-8 text, never markup. It shrinks until it fits its rectangle; a side of 0 sets no limit.
class Text : public Graphic {
 public:
  explicit Text(std::string text = "") : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  // What the text takes up once it is fitted.
  Rect Bounds();
  float FittedSize();

  void Paint(Painter& painter) override;

  TextStyle style;

 private:
  struct Placed {
    char32_t code;
    Vec2 pen;
  };

  void Lay();

  std::string text_;
  bool laid_ = false;
  TextStyle laidStyle_;
  Rect laidRect_, bounds_;
  float fittedSize_ = 0;
  std::vector<Placed> glyphs_;
};

}  // namespace hexpour
