#pragma once

#include "engine/ui/graphic.h"

namespace hexpour {

// The margins of a sprite that do not stretch, in its native pixels.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
  // How large a native pixel of them is drawn. They shrink further where the rectangle is too small.
  float scale = 1;
};

enum class FillMode {
  // Cuts the picture off, keeping its left part.
  Horizontal,
  // Narrows a sliced picture, so that a bar keeps its round end; below the length of that end, cuts it off.
  Capsule,
};

class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  void SetNativeSize() { GetNode().SetSizeDelta(sprite.NativeSize()); }

  void Paint(Painter& painter) override;
  bool IsOpaque() const override { return sprite == Sprite() && color.a >= 1 && fill >= 1 && !additive; }

  Sprite sprite;
  Border border;
  bool preserveAspect = false;
  bool additive = false;
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;
  // A band of light crosses the picture as this goes from 0 to 1.
  float shineLocation = 0;

 private:
  Rect Bounds() const;
};

}  // namespace hexpour
