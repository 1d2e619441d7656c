/*
 * Takes a tray piece through its life: CallStart gives it a record and pooled tiles, SlideIn
 * brings it on stage, SetInitPosition sends it back after a drag, and OnHide returns the tiles to
 * the pool. The record in `resource` tells whether the piece is in use, and hexaCtrols mirrors its
 * runs from the bottom up. CallStart appends to hexaCtrols without clearing it, so a used piece
 * has to go through OnHide first.
 */
#include "game/board/hexa_get_block.h"

#include "engine/ui/text.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/pieces/shapes.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {
namespace {

constexpr float kLabelLift = 0.2f;
// A new piece waits this far to the side, slides in, and swells as it arrives.
constexpr float kOffStage = 10;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.1f;
constexpr std::string_view kSlideIn = "SlideIn";

}  // namespace

void HexaGetBlock::Awake() { posBegin = GetNode().LocalPosition().x; }

void HexaGetBlock::CallStart(HexaData data, float timeDelay) {
  resource = std::move(data);
  GetNode().SetLocalPosition({posBegin + kOffStage, 0, 0});
  if (timeDelay > 0) {
    Invoke(kSlideIn, timeDelay, [this] { SlideIn(); });
  } else {
    SlideIn();
  }

  for (HexaDataElement run : resource->Datas) {
    for (int i = 0; i < run.Value; ++i) {
      HexaCtrol& tile = PoolingManager::Instance()->SpawnHexaCtrol();
      tile.CallStart(run.Color);
      // The count before the push is the tile's level: runs of 3 and 2 fill levels 0 to 4.
      tile.PlaceAt(*this, kStackBase + kUp * (kTileHeight * hexaCtrols.size()));
      hexaCtrols.push_back(tile);
    }
  }
  OnText(true);
}

void HexaGetBlock::SlideIn() {
  SoundManager::Instance()->PlayFx(Fx::TrayPiece);
  Animate().LocalX(posBegin, kSlideSeconds).SetEase(Ease::Linear).OnComplete([this] {
    Animate().Scale(kSwell, kSwellSeconds).OnComplete([this] { Animate().Scale(1, kSwellSeconds); });
  });
}

void HexaGetBlock::OnHide() {
  // Without a record there is nothing to return, so hiding a piece twice does no harm.
  if (!resource) return;
  for (const auto& tile : std::exchange(hexaCtrols, {})) PoolingManager::Instance()->DespawnHexaCtrol(*tile);
  resource.reset();
  OnText(false);
  // Left where it was dropped, it would catch the presses meant for the board.
  Halt();
  GetNode().SetLocalPosition({posBegin, 0, 0});
}

void HexaGetBlock::OnText(bool on) {
  // A piece without runs stays unlabelled even when asked, which keeps back() below off an empty
  // list.
  txtCount->SetActive(on && HasRuns());
  if (!txtCount->ActiveSelf()) return;
  const HexaDataElement top = resource->Datas.back();
  txtCount->SetNumber(top.Value);
  txtCount->color = GameControl::Instance()->GetColorText(top.Color);
  txtCount->GetNode().SetPosition(GetPosHeightMax() + kUp * kLabelLift);
}

void HexaGetBlock::Halt() {
  CancelPending();
  // A swell cut short would otherwise leave the piece enlarged.
  GetNode().SetLocalScale(1);
}

void HexaGetBlock::SetInitPosition() {
  Animate().LocalMove({posBegin, 0, 0}, kSlideSeconds).SetEase(Ease::Linear).OnComplete([] {
    LevelControl::Instance()->ShowTutorial();
  });
}

// The wait before the slide counts as moving too.
bool HexaGetBlock::IsMoving() const { return IsInvoking(kSlideIn) || IsTweening(*this); }

Vec3 HexaGetBlock::GetPosHeightMax() const {
  return hexaCtrols.empty() ? kStackBase : hexaCtrols.back()->GetNode().Position();
}

}  // namespace hexpour
