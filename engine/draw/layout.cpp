/*
 * Flattens the node tree into a list of items in drawing order. Gather first collects the cameras
 * as passes, then walks the tree, where canvases add passes of their own and nodes hand layer,
 * alpha, clip and input flags down to their children. Add gives each graphic or mesh its pass,
 * screen matrix and sort keys. BatchSolids then swaps the shapes of covered solids and ranks them
 * by mesh, which needs the items still in tree order, so the sort comes last.
 */
#include "engine/draw/layout.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace hexpour {
namespace {

template <class T>
T* Live(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsLive() ? component : nullptr;
}

// The node's place and size, turned as the camera is.
Mat4 Facing(const Camera& camera, const Node& node) {
  Mat4 pose = glm::mat4_cast(camera.GetNode().Rotation());
  // The length of a world axis is the node's scale along it, its parents' included.
  for (int axis = 0; axis < 3; ++axis) pose[axis] *= glm::length(Vec3(node.LocalToWorld()[axis]));
  pose[3] = Vec4(node.Position(), 1);
  return pose;
}

// Whether a solid has another of its kind lying squarely on it. A low eye would still see in between them.
bool Covers(const Layout::Item& upper, const Layout::Item& lower, const Camera& camera) {
  constexpr float kSlack = 0.05f;  // in pixels
  constexpr float kSineOfLowestEye = 0.75f;
  if (upper.shape != lower.shape || upper.pass != lower.pass || !lower.shape->covered) return false;
  // Moves the lower solid one step up its own axis; the upper one must then match in place, turn
  // and size alike.
  Mat4 stacked = lower.localToScreen;
  stacked[3] += stacked[1] * lower.shape->stackStep;
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(stacked[column], upper.localToScreen[column]) > kSlack) return false;
  }
  const Vec3 up = glm::normalize(Vec3(lower.mesh->GetNode().LocalToWorld()[1]));
  // The camera's z axis must point against the solid's up axis, more than about 49 degrees below
  // the horizontal.
  return glm::dot(up, Vec3(camera.GetNode().LocalToWorld()[2])) < -kSineOfLowestEye;
}

}  // namespace

// The upright box around a turned rectangle: 100 × 50 turned by 90 degrees gives 50 × 100.
Rect Project(const Mat4& toScreen, const Rect& rect) {
  const Vec2 centre(TransformPoint(toScreen, Vec3(rect.Centre(), 0)));
  return Rect::Around(
      centre, glm::abs(Vec2(toScreen[0])) * rect.Size().x + glm::abs(Vec2(toScreen[1])) * rect.Size().y);
}

void Layout::Gather() {
  passes_.clear();
  items_.clear();
  // Items look up their camera while the tree is walked, and may come before it in the tree.
  FindCameras(Root());
  Visit(Root(), {.clip = {Vec2(0), Screen().Size()}});
  BatchSolids();
  std::ranges::sort(items_, {}, [this](const Item& item) {
    // The pass index keeps passes of equal order from mingling, which FrameBuilder relies on. The
    // sequence is unique, so ties fall back to tree order.
    return std::tuple(passes_[item.pass].order, item.pass, item.stage, item.rank, item.depth, item.sequence);
  });
}

void Layout::FindCameras(const Node& node) {
  if (const auto* camera = Live<Camera>(node))
    passes_.push_back({camera->sortingOrder, camera, camera->WorldToScreen()});
  // Cameras below a canvas are not collected, though one on the canvas's own node is.
  if (node.Get<Canvas>()) return;
  for (const auto& child : node.Children()) {
    if (child->ActiveInHierarchy()) FindCameras(*child);
  }
}

// The state is a copy, so what a node changes reaches its children but not its siblings. Layer 0
// means the parent's layer.
void Layout::Visit(const Node& node, Inherited state) {
  if (node.Layer() != 0) state.layer = node.Layer();
  if (const auto* canvas = Live<Canvas>(node)) {
    state.pass = static_cast<int>(passes_.size());
    passes_.push_back({canvas->sortingOrder, nullptr, canvas->WorldToScreen()});
  }
  if (const auto* group = Live<CanvasGroup>(node)) {
    // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    state.alpha = (group->ignoreParentGroups ? 1 : state.alpha) * group->alpha;
    state.blocksRaycasts &= group->blocksRaycasts;
    state.interactable &= group->interactable;
  }
  if (Live<RectMask>(node) && state.pass >= 0) {
    const Mat4 toScreen = passes_[state.pass].worldToScreen * node.LocalToWorld();
    // Nested masks can only shrink the clip, and the mask's own graphic is clipped as well.
    state.clip = state.clip.Intersection(Project(toScreen, node.LocalRect()));
  }
  for (const auto& component : node.Components()) {
    if (!component->IsLive()) continue;
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    const auto* mesh = dynamic_cast<MeshRenderer*>(component.get());
    // Meshes are drawn only outside a canvas, so the pass of a mesh always has a camera.
    if (graphic || (mesh && mesh->mesh && state.pass < 0)) Add(graphic, mesh, node, state);
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveInHierarchy()) Visit(*child, state);
  }
}

// What stands on something comes after it in the tree, and is drawn before it.
void Layout::BatchSolids() {
  meshes_.clear();
  Item* before = nullptr;
  for (Item& item : items_) {
    if (item.stage != Stage::Solid) continue;
    // The item still has its whole shape here and loses it only if the next solid covers it. In a
    // stack of three the lower two are swapped and the top stays whole.
    if (before && Covers(item, *before, *passes_[item.pass].camera)) before->shape = before->shape->covered;
    before = &item;
  }
  for (Item& item : items_) {
    if (item.stage != Stage::Solid) continue;
    const Mesh* whole = item.mesh->mesh;
    const int place = static_cast<int>(std::ranges::find(meshes_, whole) - meshes_.begin());
    if (place == std::ssize(meshes_)) meshes_.push_back(whole);
    // Each shape gets a rank of its own, so its instances form one batch: the first mesh has 0
    // whole and 1 covered, the second -2 and -1. Meshes met later in the tree thus come first.
    item.rank = -2 * place + (item.shape != whole);
  }
}

int Layout::PassOf(const Inherited& state) const {
  // Outside a canvas the first camera of the same layer wins; without one the result stays
  // negative and Add drops the item.
  for (size_t i = 0; state.pass < 0 && i < passes_.size(); ++i) {
    if (passes_[i].camera && passes_[i].camera->layer == state.layer) return static_cast<int>(i);
  }
  return state.pass;
}

void Layout::Add(Graphic* graphic, const MeshRenderer* mesh, const Node& node, Inherited state) {
  state.pass = PassOf(state);
  if (state.pass < 0) return;
  const Pass& pass = passes_[state.pass];
  const bool facing = graphic && pass.camera && graphic->world.facesCamera;
  const Mat4 toScreen = pass.worldToScreen * (facing ? Facing(*pass.camera, node) : node.LocalToWorld());
  const int sequence = static_cast<int>(items_.size());
  Item& item = items_.emplace_back(Item{state, graphic, mesh, toScreen, Stage::InFront, 0, 0, sequence});
  if (mesh) item.shape = mesh->mesh;
  // Canvas items keep equal stage, rank and depth, so tree order alone decides.
  if (!pass.camera) return;

  const float depth = toScreen[3].z;
  if (graphic) {
    item.stage = graphic->world.order < 0 ? Stage::Behind : Stage::InFront;
    item.rank = graphic->world.order;
    // Far to near, so that nearer graphics blend over farther ones: depths of 0.8 and 0.3 sort as
    // -0.8 and -0.3.
    item.depth = -depth;
    // The lift moves the graphic nearer for the depth test alone, as its sort key is already
    // taken.
    item.localToScreen[3].z -= graphic->world.lift / Camera::kDepth;
  } else if (mesh->material.color.a < 1) {
    item.stage = Stage::Transparent;
    item.depth = -depth;
  } else {
    // Near to far within a batch: what is hidden is then never shaded.
    item.stage = Stage::Solid;
    item.depth = depth;
  }
}

}  // namespace hexpour
