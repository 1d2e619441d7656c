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
  // How many times the board has been measured.
  int Measures() const { return measures_; }

 private:
  void Awake() override { Instance() = this; }
  void Start() override;
  // Late, so that it fits the board as the player has turned it in this frame.
  void LateUpdate() override;

  void FitScreen();
  void FitBoard();

  // The board's extent and near edge take four box casts: they are cast again only when a slot has moved,
  // the board has turned or the screen has changed shape.
  struct Measure {
    float reach = 0;
    float nearEdge = 0;
  };
  const Measure& MeasureBoard();

  Vec2 fittedScreen_{0};
  Measure measure_;
  std::vector<Vec3> measuredSlots_;
  Quat measuredTurn_{1, 0, 0, 0};
  Vec2 measuredScreen_{0};
  Tween zoom_;
  int measures_ = 0;
};

}  // namespace hexpour
