#pragma once

#include "engine/ui/image.h"

namespace hexpour {

// Fades an image up and down for as long as it is enabled.
class FadeScript : public Component {
 public:
  Ref<Image> img;
  float delay = 0;
  // Of one way.
  float time = 1;
  Vec2 fromTo{0.1f, 1};
  // The rests at the top and at the bottom.
  Vec2 delayEach{0.2f, 0.2f};

 private:
  void OnEnable() override;
  void OnDisable() override { StopRoutines(); }
  Routine IeFade();
};

// Two spinners, both on real time.
class RotateScriptSmooth : public Component {
 public:
  bool abc = false;
  // Degrees a second.
  Vec3 rotateVector{0, 0, 120};

 private:
  void OnEnable() override { angles_ = GetNode().LocalEulerAngles(); }
  void Update() override;

  // Kept here, since angles read back from a node flip at the poles.
  Vec3 angles_{0};
};

class RotateScriptSnap : public Component {
 public:
  float time = 0.1f;
  float angle = -45;

 private:
  void OnEnable() override { StartRoutine(IeRotate()); }
  void OnDisable() override { StopRoutines(); }
  Routine IeRotate();
};

// Has a picture cover its parent, which fills the screen, without distorting it.
class BackgroundFitter : public Component {
 public:
  glm::ivec2 size{1};

 private:
  void Awake() override;
  void LateUpdate() override { KeepAspect(); }
  float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  void KeepAspect();

  bool widthControlsHeight_ = true;
};

class SdkActionScript : public Component {
 public:
  virtual void StartAction() = 0;
  virtual void StartAction(int i) = 0;
};

// Scales its node along a curve, on real time.
class ActionScriptScaleIn : public SdkActionScript {
 public:
  static Vec3 Create(float f) { return Vec3(f); }

  void StartAction() override { StartRoutine(IeScale()); }
  void StartAction(int) override {}

  float duration = 0.5f;
  Curve curve{{0, 0}, {1, 1, Ease::OutBack}};
  bool startOnEnable = false;

 private:
  void OnEnable() override;
  Routine IeScale();
};

// Game time stands still while this is enabled.
class StopTime : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { Time().SetScale(_last); }

  float _last = 1;
};

}  // namespace hexpour
