/*
 * Turns colours, avatar names and the tile theme into what the board draws, from lists that
 * BuildView must have filled first.
 */
#include <algorithm>

#include "game/board/game_control.h"

namespace hexpour {

const Material& GameControl::GetMaterialByHexaColor(HexaColor color) const {
  return matColors[static_cast<size_t>(color)];
}

Color GameControl::GetColorText(HexaColor color) const { return colorsText[static_cast<size_t>(color)]; }

void GameControl::SwitchColor(int type) {
  if (type != 2) return;
  // A copy keeps the second set whole, so a repeated call changes nothing.
  matColors = mat2Colors;
  mesh1 = mesh2;
}

const Sprite& GameControl::GetIconAvatarByName(std::string_view name) const {
  const auto found = std::ranges::find(sprAvatars, "avatar/" + std::string(name), &Sprite::Name);
  return found == sprAvatars.end() ? sprAvatars.front() : *found;
}

}  // namespace hexpour
