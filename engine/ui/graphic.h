#pragma once

#include "engine/draw/painter.h"
#include "engine/scene/component.h"

namespace hexpour {

// What a graphic does with a press inside its rectangle.
enum class Presses {
  Ignores,
  Takes,
  // Its handlers hear of the press, and the world behind may still act on it.
  Shares,
};

// How a graphic is drawn when it is not under a canvas.
struct WorldStyle {
  // Below 0 it is drawn before the meshes, otherwise after them; lower orders first, then far to near.
  int order = 0;
  bool facesCamera = false;
  // Meshes in front hide it, as if it stood `lift` units nearer to the camera.
  bool depthTest = true;
  float lift = 0;
};

// Something flat that is drawn in its node's rectangle: a widget under a canvas, a sprite in the world.
class Graphic : public Component {
 public:
  virtual void Paint(Painter&) {}
  // It hides all that is behind its rectangle, which then need not be drawn.
  virtual bool IsOpaque() const { return false; }

  Color color = kWhite;
  Presses presses = Presses::Ignores;
  // Presses count this far outside the rectangle.
  Vec2 pressMargin{0};
  WorldStyle world;
};

}  // namespace hexpour
