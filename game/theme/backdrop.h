#pragma once

#include "engine/ui/graphic.h"
#include "game/theme/palette.h"

namespace hexpour::theme {

// The honeycomb behind everything, lit from its middle. It fills its node's rectangle; lengths are the
// node's.
class Backdrop : public Graphic {
 public:
  struct Look {
    Color light = kBackdropLight;
    Color dark = kBackdropDark;
    Vec2 tile{330, 190};
    // How far from the middle the light has gone.
    Vec2 reach{900, 1150};
    // In tiles.
    Vec2 textureOffset{0};
  };

  // A backdrop as large as `parent`, which takes the presses.
  static Backdrop& AddTo(Node& parent);
  // Has the sides of a wide window filled with the honeycomb, for the rest of the run.
  static void FillMargins();

  void Paint(Painter& painter) override;
  bool IsOpaque() const override { return color.a >= 1; }

  Look mat;
};

}  // namespace hexpour::theme
