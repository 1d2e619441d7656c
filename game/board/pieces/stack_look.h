#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// What the stacks on the board and in the tray are dressed with.
namespace hexpour {

// A picture that lies flat.
Image& Decal(Node& parent, Sprite sprite, Vec3 at, Vec2 size, Color color);
// A picture that faces the camera however its parent turns. It shows through `lift` units of what is in
// front.
Image& Billboard(Node& parent, Sprite sprite, Vec2 size, float lift);
// An outlined number that faces the camera, `size` units to the em.
Text& Numeral(Node& parent, std::string name, float size, float lift);

// The count on top of a stack, hidden at first.
Text& CountLabel(Node& parent, float scale);
// A soft shadow, shown while `holder` has tiles. `foot` is the place under them, in the holder's space.
void AddStackShadow(Node& holder, Vec3 foot);

}  // namespace hexpour
