/*
 * Gives the flyer its path curves, its spinning tile and its trail. HexaCollect moves the outer
 * node while the animator scales and turns the child tile, so neither overwrites the other's
 * transform.
 */
#include "engine/time/animator.h"
#include "game/board/effects/hexa_collect.h"
#include "game/board/pieces/shapes.h"
#include "game/theme/palette.h"

namespace hexpour {

void BuildView(HexaCollect& flyer) {
  // It springs up out of its slot, hangs for a moment, and darts to the goal.
  flyer.timeMove = 0.65f;
  // A goal 5 to the right first draws the flyer 1 to the left, as -0.2 * 5 = -1; curveX2 has no
  // such swing.
  flyer.curveX = {{0, 0}, {0.35f, -0.2f, Ease::OutQuad}, {1, 1, Ease::InQuad}};
  flyer.curveX2 = {{0, 0}, {1, 1, Ease::InOutSine}};
  flyer.curveY = {{0, 0}, {0.4f, 1.5f, Ease::OutQuad}, {1, 1, Ease::InQuad}};
  flyer.curveZ = {{0, 0}, {0.25f, -0.04f, Ease::OutQuad}, {1, 1, Ease::InQuad}};

  Node& node = flyer;
  Node& tile = node.AddChild();
  flyer.mesh = tile.Add<MeshRenderer>(&TileMesh());
  node.Add<Animator>()
      .AddClip("fly", flyer.timeMove)
      .Scale(tile, {{0, 0.3f}, {0.2f, 0.95f, Ease::OutBack}, {flyer.timeMove, 0.45f, Ease::InQuad}})
      .Turn(tile, {{0, 0}, {flyer.timeMove, 360, Ease::InOutSine}}, {1, 0.5f, 0});

  flyer.trail = node.Add<TrailRenderer>();
  flyer.trail->time = 0.2f;
  flyer.trail->width = {{0, 0.8f}, {1, 0}};
  flyer.trail->world.order = 3;
  // HexaCollect::CallStart picks a gradient by the number of its HexaColor, so the order here has
  // to match that enum.
  for (const Color color : theme::kTileColors) {
    flyer.gradients.push_back(
        {{0, Lerp(color, kWhite, 0.6f)}, {0.4f, color.WithAlpha(0.7f)}, {1, color.WithAlpha(0)}});
  }
}

}  // namespace hexpour
