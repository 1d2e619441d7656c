#pragma once

#include "engine/scene/component.h"

// Room for what is written on the board: a count, a lock's price, the layers left on ice or wood. They are
// drawn over the stacks, so that none hides behind a taller one in front, and kept clear of one another.
namespace hexpour {

class HexaBlock;
class Text;

// How far up the screen a mark on `slot`, which reaches `below` units down the screen from `at`, must move to
// stand clear of the count on the stack in front.
float ShortOfFront(HexaBlock& slot, Vec3 at, float below);
// Half the height of a text as it is drawn in the world.
float HalfHeight(Text& text);
// How far a mark must rise in the world to move that far up the screen.
float RiseFor(float upTheScreen);

// Draws its node's pictures and texts after the stacks, except where the stack in the player's hand passes
// in front of them.
class OverStacks : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace hexpour
