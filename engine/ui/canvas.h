#pragma once

#include "engine/scene/component.h"

namespace hexpour {

class Camera;

// The root of an interface: its rectangle is the screen, in canvas pixels. A canvas within another only gives
// its subtree a sorting order of its own.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  // With a camera, the canvas stands in front of it, and widgets have a position in that camera's world.
  explicit Canvas(int sortingOrder = 1, Camera* camera = nullptr);

  // 0 keeps the reference width whatever the screen's shape, 1 the reference height.
  void SetMatchWidthOrHeight(float match);

  // Screen pixels to one canvas pixel.
  float ScaleFactor() const;
  Mat4 WorldToScreen() const;

  // Cameras and canvases draw from the lowest order up.
  int sortingOrder;

 private:
  void Awake() override;
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

  const Canvas& Outermost() const;
  void Fit();

  Ref<Camera> camera_;
  float match_ = 0.5f;
};

// Applies to every graphic on its node and below.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // When false, presses pass through.
  bool blocksRaycasts = true;
  // When false, presses are swallowed and reach no handler.
  bool interactable = true;
  // When true, the groups above do not fade it.
  bool ignoreParentGroups = false;
};

// Shows what is on and below its node only within the node's rectangle.
class RectMask : public Component {};

// The alpha of the node's group, or else of its graphic.
float& AlphaOf(Node& node);

}  // namespace hexpour
