/*
 * Fits an orthographic camera in two stages: the screen's shape gives a base size, and the board's
 * measured reach and outermost slots may widen it. LateUpdate repeats the fit during play or after
 * a resize, then places the tray and rescales the background to the size reached. SetInit has to
 * run for each new board, because it records the minX against which the widening is measured.
 */
#include "game/board/camera/camera_fit.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/shapes.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;
constexpr float kEndZoom = 3;
// How far below the middle of its room the tray is held: its stacks rise from there.
constexpr float kTrayDrop = 1.5f;

// The least size at which no slot is cut off by the screen's sides.
float SizeToShowSides(const LevelControl& level) {
  float reach = 0;
  for (const Ref<HexaBlock>& slot : level.hexaBlocks) {
    reach = std::max(reach, std::abs(slot->GetNode().Position().x) + kBaseRadius);
  }
  // The size is half the view's height: a reach of 5 on a 1080 by 1920 screen needs 5 * 1920 /
  // 1080, about 8.9.
  return reach * Screen().Size().y / Screen().Size().x;
}

}  // namespace

void CameraFit::Start() {
  cam = GetNode().Get<Camera>();
  FitScreen();
  cam->SetOrthographicSize(currentSizeCamera);
  if (!trfBackground) return;
  trfBackground->SetPosition(Ray{GetNode().Position(), GetNode().Forward()}.AtHeight(kGroundHeight));
  trfBackground->SetLocalScale(Scaler);
}

void CameraFit::LateUpdate() {
  const bool resized = Screen().Size() != fittedScreen_;
  if (resized) FitScreen();
  // Outside play only a resize refits, which leaves ZoomCameraEnd free to drive the size.
  if (isPlayGame || resized) {
    FitBoard();
    SetHexaGet();
  }
  SetBackground();
}

void CameraFit::FitScreen() {
  fittedScreen_ = Screen().Size();
  // A taller screen shows the same width, and more above and below.
  const float stretch = std::max(1.0f, kReferenceAspect * fittedScreen_.y / fittedScreen_.x);
  // At 1080 by 2400 the stretch is 0.5625 * 2400 / 1080 = 1.25, so a default of 9.5 becomes
  // 11.875.
  currentSizeCamera = SizeDefault * stretch;
  Scaler = kBackgroundScale * stretch;
}

const CameraFit::Measure& CameraFit::MeasureBoard() {
  const LevelControl& level = *LevelControl::Instance();
  const auto moved = [&] {
    if (measuredTurn_ != level.GetTrfPlane().Rotation()) return true;
    // The counts must match before the loop indexes both lists by the same i.
    if (measuredSlots_.size() != level.hexaBlocks.size()) return true;
    for (size_t i = 0; i < measuredSlots_.size(); ++i) {
      if (measuredSlots_[i] != level.hexaBlocks[i]->GetNode().Position()) return true;
    }
    return false;
  };
  if (measuredScreen_ == Screen().Size() && !moved()) return measure_;

  measuredScreen_ = Screen().Size();
  measuredTurn_ = level.GetTrfPlane().Rotation();
  measuredSlots_.clear();
  for (const Ref<HexaBlock>& slot : level.hexaBlocks) measuredSlots_.push_back(slot->GetNode().Position());
  measure_ = {level.GetPosXTrfMaximum(), level.GetPosZTrfMaximum()};
  ++measures_;
  return measure_;
}

void CameraFit::FitBoard() {
  const LevelControl& level = *LevelControl::Instance();
  // With a base of 9.5, a minX of 5 and a reach of 6 the size is 10.5; a reach below minX adds
  // nothing.
  const float widened = currentSizeCamera + std::max(MeasureBoard().reach - minX, 0.0f);
  cam->SetOrthographicSize(std::max(widened, SizeToShowSides(level)));
}

void CameraFit::SetInit() {
  // A zoom still running from a win would go on overwriting the size set here.
  zoom_.Kill();
  minX = LevelControl::Instance()->GetPosXTrfMinimum();
  FitBoard();
}

void CameraFit::SetHexaGet() {
  if (!UIControl::Instance()) return;
  const LevelControl& level = *LevelControl::Instance();
  // A near edge at -6 and a booster bar at -12 give a middle of -9, and the tray sits at -10.5.
  const float middle = (MeasureBoard().nearEdge + UIControl::Instance()->GetPosZBooster()) / 2;
  level.trfParentHexaGet->SetPosition({0, 0, middle - kTrayDrop});
}

void CameraFit::ZoomCameraEnd(float time, Action eventDone) {
  const float from = cam->OrthographicSize();
  zoom_.Kill();
  zoom_ = Animate()
              .Value(from, from + kEndZoom, time, [this](float size) { cam->SetOrthographicSize(size); })
              .OnComplete(std::move(eventDone));
}

void CameraFit::SetBackground() {
  if (!UIControl::Instance()) return;
  if (!trfBackground || !cam) return LogError("BG + {}", GetNode().Name());
  // A camera widened from 10 to 12 enlarges the background by 1.2, so it keeps its share of the
  // view.
  trfBackground->SetLocalScale(Scaler * (cam->OrthographicSize() / currentSizeCamera));
}

}  // namespace hexpour
