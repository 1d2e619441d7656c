#include "game/board/effects/tutorial_ctrol.h"

#include "game/board/effects/bezier_curve.h"
#include "game/foundation/sound_manager.h"

namespace hexpour {
namespace {

// The steps for which the hand rests on the slot before it starts over.
constexpr int kRestSteps = 3;

}  // namespace

void TutorialCtrol::CallStart(Vec3 start, Vec3 end) {
  CancelPending();
  Count = 0;
  SoundManager::Instance()->PlayFx(Fx::Flyer);
  startPoint = start + kUp * 0.25f;
  endPoint = end;
  GetNode().SetPosition(startPoint);
  trfCusor->SetPosition(startPoint);

  // The middle column counts as the right, whatever centring has left of its zero.
  const bool toTheRight = end.x > -0.01f;
  const Vec3 control = end + Vec3(toTheRight ? -2.62f : 2.62f, 5, 2.8f);
  line->points = BezierPoints(startPoint, control, endPoint, vertexCount);
  trfStartLine->SetPosition(endPoint);
  trfStartLine->SetLocalEulerAngles({-90, toTheRight ? 28 : 128, 136});
  InvokeRepeating("IEMove", 0, timeMove / vertexCount, [this] { IEMove(); });
}

void TutorialCtrol::IEMove() {
  currentTime += Time().Delta();
  const int step = Count++;
  if (step >= vertexCount + kRestSteps) {
    KillTweens(*trfCusor);
    Count = 0;
    trfCusor->SetPosition(startPoint);
  } else if (step < vertexCount) {
    Animate(*trfCusor).Move(line->points[step + 1], timeMove / vertexCount).SetEase(Ease::Linear);
  }
}

void TutorialCtrol::OnHide() {
  CancelPending();
  SetActive(false);
}

}  // namespace hexpour
