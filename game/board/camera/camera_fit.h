#pragma once

#include "engine/run.h"
#include "engine/world/camera.h"

namespace hexpour {

// Sizes the board camera for the screen and the board, and places the tray and the background to match.
class CameraFit : public Component {
 public:
  static constexpr float kSizeDefault = 9.5f;
  static constexpr Vec3 kBackgroundScale{2.16f, 2, 3.84f};

  static Ref<CameraFit>& Instance() { return PerRun<Ref<CameraFit>>(); }

  // Sizes the camera for the board just built.
  void SetInit();
  // Places the tray between the board and the booster bar.
  void SetHexaGet();
  // Between these two the camera and the tray follow the board as it turns.
  void StartGame() { isPlayGame = true; }
  void GameOver() { isPlayGame = false; }
  void ZoomCameraEnd(float time, Action eventDone);
  void SetBackground();

  Ref<Camera> cam;
  // The size for a screen of 16:9 or wider, and the one for this screen.
  float SizeDefault = kSizeDefault;
  float currentSizeCamera = SizeDefault;
  bool isPlayGame = false;
  // The half-width of board that fits without widening.
  float minX = 0;
  Ref<Node> trfBackground;
  // The background's scale at `currentSizeCamera`.
  Vec3 Scaler{1};

 private:
  void Awake() override { Instance() = this; }
  void Start() override;
  // Late, so that it fits the board as the player has turned it in this frame.
  void LateUpdate() override;

  void FitScreen();
  void FitBoard();

  Vec2 fittedScreen_{0};
  Tween zoom_;
};

}  // namespace hexpour
