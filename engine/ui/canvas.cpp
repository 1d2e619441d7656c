/*
 * Sizes the outermost canvas to the screen and, given a camera, stands it before that camera so
 * that it fills the height of the view. A nested canvas takes its scale from the outermost one, so
 * both share the same canvas pixels.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/ui/graphic.h"
#include "engine/world/camera.h"

namespace hexpour {
namespace {

constexpr float kPlaneDistance = 5;

}  // namespace

Canvas::Canvas(int sortingOrder, Camera* camera) : sortingOrder(sortingOrder), camera_(camera) {}

void Canvas::Awake() {
  if (camera_) camera_->sizeChanged.Subscribe(*this, [this] { Fit(); });
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Fit();
}

const Canvas& Canvas::Outermost() const {
  const Canvas* outer = GetNode().Parent()->GetInParent<Canvas>();
  return outer ? outer->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
  // Blends the two ratios geometrically: with 1 for the width and 4 for the height, a match of 0.5
  // gives 1 * 4^0.5 = 2.
  const Vec2 ratio = Screen().Size() / kReferenceSize;
  return ratio.x * std::pow(ratio.y / ratio.x, Outermost().match_);
}

Mat4 Canvas::WorldToScreen() const {
  const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen().Size() / 2.0f, 0));
  return glm::scale(centred, Vec3(ScaleFactor())) * glm::affineInverse(Outermost().GetNode().LocalToWorld());
}

void Canvas::Fit() {
  if (&Outermost() != this) return;
  Node& node = GetNode();
  node.SetSizeDelta(Screen().Size() / ScaleFactor());
  if (!camera_) return;
  const Node& eye = *camera_;
  node.SetPosition(eye.Position() + eye.Forward() * kPlaneDistance);
  node.SetRotation(eye.Rotation());
  // Needs the size set above: a view 10 units high and a node 2000 high give 0.005.
  node.SetLocalScale(2 * camera_->OrthographicSize() / node.Size().y);
}

float& AlphaOf(Node& node) {
  CanvasGroup* group = node.Get<CanvasGroup>();
  return group ? group->alpha : Ref(node.Get<Graphic>())->color.a;
}

}  // namespace hexpour
