#include "engine/world/collider.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/hexa_ctrol.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pieces/stack_look.h"

namespace hexpour {
namespace {

// A piece too tall for the room in front of the board is pressed flatter in the tray, and springs up in the
// hand.
class Squeeze : public Component {
 public:
  explicit Squeeze(HexaGetBlock& piece) : piece_(piece) {}

 private:
  static constexpr float kFlattest = 0.6f, kSeconds = 0.25f;
  // From the middle of a piece to its far edge, with the rim of the board.
  static constexpr float kClearance = 1.35f;

  void LateUpdate() override {
    const auto& tiles = piece_->hexaCtrols;
    if (tiles.empty()) return;
    const bool lifted = GetNode().LocalPosition().y > kTileHeight;
    const float wanted = lifted ? 1 : std::clamp(Headroom() / (kTileHeight * tiles.size()), kFlattest, 1.0f);
    const float now = tiles.front()->GetNode().LocalScale().y, step = Time().Delta() / kSeconds;
    const float height = now + std::clamp(wanted - now, -step, step);
    if (height == now) return;

    Vec3 at = HexaGetBlock::kStackBase;
    for (HexaCtrol* tile : tiles) {
      tile->GetNode().SetLocalScale({1, height, 1});
      tile->GetNode().SetLocalPosition(at);
      at.y += kTileHeight * height;
    }
    piece_->OnText(true);
  }

  // How high a stack in the tray may be before it shows in front of the board.
  static float Headroom() {
    const LevelControl& level = *LevelControl::Instance();
    const float base = level.trfParentHexaGet->Position().z + HexaGetBlock::kStackBase.z;
    return (level.GetPosZTrfMaximum() - base - kClearance) * std::tan(Radians(kCameraPitch));
  }

  Ref<HexaGetBlock> piece_;
};

}  // namespace

void BuildView(HexaGetBlock& piece) {
  AddStackShadow(piece, HexaGetBlock::kStackBase - kUp * (kTileHeight / 2));
  piece.txtCount = CountLabel(piece, 1);
  piece.GetNode().Add<Squeeze>(piece);

  // Much wider than the stack, so that a hasty press still finds it.
  std::vector<Vec2> corners = RegularPolygon(6, 1.6f);
  for (Vec2& corner : corners) corner.y += HexaGetBlock::kStackBase.z;
  piece.GetNode().Add<Collider>(kTrayLayer, std::move(corners), -0.5f, 1.2f);
}

}  // namespace hexpour
