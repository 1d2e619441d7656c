/*
 * Builds the level's nodes: the ground, the pivot, the board and the tray with its pieces. The
 * pivot and the board start as siblings under the level; a turn hangs the board below the pivot
 * until it is let go. The sort orders put the tray pads, at -1, over the ground pattern, at -2.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pieces/stack_look.h"
#include "game/theme/backdrop.h"

namespace hexpour {
namespace {

constexpr float kTrayPlaces[] = {-3.2f, 0, 3.2f};

// The honeycomb lies on the ground. CameraFit scales it: at the default scale a unit of it is a canvas pixel.
Node& AddGround(Node& parent) {
  Node& ground = parent.AddChild();
  Node& pattern = ground.AddChild();
  const Vec3 scale = (2 * CameraFit::kSizeDefault / Canvas::kReferenceSize.y) / CameraFit::kBackgroundScale;
  // The sheet is upright until this lays it down. Its own y then runs along the ground's z, which
  // is why `scale.z` goes second below.
  pattern.SetLocalEulerAngles({90, 0, 0});
  pattern.SetLocalScale({scale.x, scale.z, 1});
  pattern.SetSizeDelta({1500, 2500});
  auto& backdrop = pattern.Add<theme::Backdrop>();
  backdrop.mat.reach = {900, 1400};
  backdrop.world.order = -2;
  return ground;
}

void AddTrayPad(Node& tray, float x) {
  const Vec3 at = HexaGetBlock::kStackBase + Vec3(x, -kTileHeight / 2, 0);
  Decal(tray, "fx/tray_pad", at, Vec2(2.65f), kWhite).world.order = -1;
}

}  // namespace

void BuildView(LevelControl& level) {
  Node& node = level;
  level.trfPlan = AddGround(node);
  level.trfMainPlane = node.AddChild();
  level.trfPlane = node.AddChild();

  level.trfParentHexaGet = node.AddChild();
  for (const float x : kTrayPlaces) {
    AddTrayPad(*level.trfParentHexaGet, x);
    level.hexaGetBlocks.emplace_back(
        Instantiate(*level.trfParentHexaGet, "", [x](Node& piece) -> HexaGetBlock& {
          piece.SetLocalPosition({x, 0, 0});
          return ViewOf<HexaGetBlock>(piece);
        }));
  }
}

}  // namespace hexpour
