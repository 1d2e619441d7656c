/*
 * Animates nodes through routines and frame updates. Routines start when a component is enabled or
 * its action is called, and each writes its result straight to the image or node. FadeScript
 * advances on game time between its real-time rests; the spinners and the scaling use real time
 * throughout.
 */
#include "sdk/kernel/screen/motion_scripts.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"

namespace hexpour {

void FadeScript::OnEnable() {
  // Hides the image during the first delay, which IeFade waits out before it sets a colour.
  img->color.a = 0;
  StartRoutine(IeFade());
}

Routine FadeScript::IeFade() {
  const Color color = img->color;
  co_await RealSeconds(delay);
  bool forward = true;
  for (float t = 0;;) {
    t += Time().Delta();
    if (t >= time) {
      // Carries the surplus over: with a time of 1, reaching 1.02 starts the way back at 0.02.
      t -= time;
      forward = !forward;
      // The direction has just flipped, so going forward now means that the fade is at its start.
      co_await RealSeconds(forward ? delayEach.y : delayEach.x);
    }
    const float progress = std::clamp(forward ? t / time : 1 - t / time, 0.0f, 1.0f);
    img->color = color.WithAlpha(Lerp(fromTo.x, fromTo.y, progress));
    co_await NextFrame();
  }
}

void RotateScriptSmooth::Update() {
  // Wrapping keeps the angles within 0 to 360: 350 degrees plus 12 gives 2.
  angles_ = glm::mod(angles_ + rotateVector * Time().RealDelta(), 360.0f);
  GetNode().SetLocalEulerAngles(angles_);
}

Routine RotateScriptSnap::IeRotate() {
  while (true) {
    co_await RealSeconds(time);
    GetNode().SetLocalEulerAngles(GetNode().LocalEulerAngles() + Vec3(0, 0, angle));
  }
}

void BackgroundFitter::Awake() {
  const float screenAspect = Screen().Size().x / Screen().Size().y;
  // A picture of 1:2 in a parent of 600 by 1000 has aspect 0.5 against 0.6, so it takes the width
  // and becomes 1200 high, overlapping by 200.
  widthControlsHeight_ = Aspect() <= screenAspect;
  const Vec2 corner = widthControlsHeight_ ? Vec2(0, 0.5f) : Vec2(0.5f, 0);
  // The anchors stretch along one axis only, which is why KeepAspect gives that axis a size delta
  // of 0.
  GetNode().SetAnchors(corner, 1.0f - corner);
  GetNode().SetAnchoredPosition(Vec2(0));
  KeepAspect();
  LogInfo("{}/{}", Aspect(), screenAspect);
}

void BackgroundFitter::KeepAspect() {
  const Vec2 parent = GetNode().Parent()->Size();
  GetNode().SetSizeDelta(widthControlsHeight_ ? Vec2(0, parent.x / Aspect()) : Vec2(parent.y * Aspect(), 0));
}

void ActionScriptScaleIn::OnEnable() {
  if (startOnEnable) StartAction();
}

Routine ActionScriptScaleIn::IeScale() {
  GetNode().SetLocalScale(Create(curve.Evaluate(0)));
  for (float t = 0; t < duration;) {
    co_await NextFrame();
    t += Time().RealDelta();
    GetNode().SetLocalScale(Create(curve.Evaluate(t / duration)));
  }
}

void StopTime::OnEnable() {
  // Kept so that OnDisable restores the scale found here, whatever it was.
  _last = Time().Scale();
  Time().SetScale(0);
}

}  // namespace hexpour
