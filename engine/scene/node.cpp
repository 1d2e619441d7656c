/*
 * Keeps the ownership tree of nodes and spreads active and doomed state down it. A node is owned
 * by the entry in its parent's child list, and both kinds of move take that entry out with Detach
 * before inserting it elsewhere. Changes of flag or parent end in Refresh, where Inherit settles
 * the subtree and gathers the components to sync.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/component.h"

namespace hexpour {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
  child.parent_ = this;
  child.Refresh();
  return child;
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
  if (&parent == parent_) return;
  if (parent.IsUnder(*this)) throw std::logic_error("a node cannot be moved under itself");
  // The world pose depends on the parent chain, so it is read before the move.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Detach still looks in the old parent's list, so parent_ may change only after it.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  Invalidate();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A flat parent cannot be divided by, so the local scale then stays. Otherwise world scale 2
    // under a parent of 4 becomes local 0.5.
    if (const Vec3 outer = parent.WorldScale(); outer.x * outer.y * outer.z != 0)
      SetLocalScale(scale / outer);
  }
  Refresh();
}

// Needs a parent. It leaves parent_ as it was, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The limit is the size after removal: of three siblings two remain, so index 3 becomes 2, the
  // end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Node::SetActive(bool active) {
  active_ = active;
  Refresh();
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  // Inherit skips nodes whose state is unchanged, so a newcomer must copy the flag here.
  component->doomed_ = doomed_;
  components_.emplace_back(std::move(component))->Sync();
}

void Node::Collect(std::vector<Component*>& components, bool includeInactive) const {
  // The starting node counts even when inactive; only children are tested.
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) {
    if (includeInactive || child->active_) child->Collect(components, includeInactive);
  }
}

// The whole subtree takes its new state before any component hears of it, so callbacks may change anything.
void Node::Refresh() {
  std::vector<Component*> changed;
  Inherit(changed);
  for (Component* component : changed) component->Sync();
}

void Node::Inherit(std::vector<Component*>& changed) {
  const bool active = active_ && !underConstruction_ && (!parent_ || parent_->activeInHierarchy_);
  const bool doomed = destroyRequested_ || (parent_ && parent_->doomed_);
  // Children derive their state from this one, so if it holds, nothing below can change.
  if (active == activeInHierarchy_ && doomed == doomed_) return;
  activeInHierarchy_ = active;
  doomed_ = doomed;
  for (const auto& component : components_) {
    component->doomed_ = doomed;
    if (!active) component->StopRoutines();
    // Doomed components are left for Scene::DestroyDoomed to sync.
    if (!doomed) changed.push_back(component.get());
  }
  for (const auto& child : children_) child->Inherit(changed);
}

}  // namespace hexpour
