#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace hexpour {

class Component;

// A place in the scene: a pose, a rectangle, children and components.
//
// The rectangle spans the two anchors, which are fractions of the parent's rectangle, plus `SizeDelta`. Its
// pivot stands `AnchoredPosition` away from the anchors. Things in the world leave all that alone, and
// their anchored position is simply their local one.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  // "Popup_Win" names an owner and "btnNext" a field of the nearest owner above; decoration has no name.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The tree. Later siblings draw over earlier ones.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name = "");
  void SetParent(Node& parent, bool keepWorldPose = true);
  // True for the node itself as well.
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Which camera sees the node. Layer 0, the default, stands for the parent's.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Looks at this node first, then up the tree.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }

  // Every T on this node and below it, in hierarchy order.
  template <class T>
  std::vector<T*> GetInChildren(bool includeInactive = false) const {
    std::vector<Component*> all;
    Collect(all, includeInactive);
    std::vector<T*> found;
    for (auto* component : all) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  // The pose within the parent.
  Vec3 LocalPosition() const { return position_ + Vec3(AnchorPoint(), 0); }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return hexpour::EulerAngles(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position) { Change(position_, position - Vec3(AnchorPoint(), 0)); }
  void SetLocalRotation(Quat rotation) { Change(rotation_, rotation); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalScale(Vec3 scale) { Change(scale_, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The pose in the world.
  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
  Vec3 EulerAngles() const { return hexpour::EulerAngles(Rotation()); }
  Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  // A node scaled to nothing maps every point to its origin.
  Vec3 WorldToLocal(Vec3 point) const;

  // The rectangle.
  Vec2 AnchoredPosition() const { return Vec2(position_); }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 Size() const;
  Rect LocalRect() const { return {-Size() * pivot_, Size() * (1.0f - pivot_)}; }
  void SetAnchoredPosition(Vec2 position) { Change(position_, Vec3(position, position_.z)); }
  void SetAnchors(Vec2 min, Vec2 max) { Change(anchors_, Rect{min, max}); }
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
  void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }
  // Puts the lower left and upper right corners this far from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, less a margin on each side.
  void Stretch(Vec2 margin = Vec2(0));

 private:
  friend class Scene;
  friend class Construction;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void Collect(std::vector<Component*>& components, bool includeInactive) const;
  void Refresh();
  void Inherit(std::vector<Component*>& changed);
  Vec2 AnchorPoint() const;
  void Invalidate();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool underConstruction_ = false;
  bool destroyRequested_ = false;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};
  mutable Mat4 localToWorld_{1};
  mutable bool stale_ = true;
};

}  // namespace hexpour
