#include "engine/world/collider.h"
#include "game/board/hexa_get_block.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pieces/stack_look.h"

namespace hexpour {

void BuildView(HexaGetBlock& piece) {
  AddStackShadow(piece, HexaGetBlock::kStackBase - kUp * (kTileHeight / 2));
  piece.txtCount = CountLabel(piece, 1);

  // Much wider than the stack, so that a hasty press still finds it.
  std::vector<Vec2> corners = RegularPolygon(6, 1.6f);
  for (Vec2& corner : corners) corner.y += HexaGetBlock::kStackBase.z;
  piece.GetNode().Add<Collider>(kTrayLayer, std::move(corners), -0.5f, 1.2f);
}

}  // namespace hexpour
