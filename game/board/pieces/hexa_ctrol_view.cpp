/*
 * Gives a tile its renderer; `HexaCtrol::Start` later sets the mesh.
 */
#include "game/board/pieces/hexa_ctrol.h"
#include "game/board/pieces/shapes.h"

namespace hexpour {

void BuildView(HexaCtrol& tile) { tile.mesh = tile.GetNode().Add<MeshRenderer>(&TileMesh()); }

}  // namespace hexpour
