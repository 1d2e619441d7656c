/*
 * Steps the listed components through each frame and frees destroyed nodes at a point of its own.
 * Destroy only marks a node and queues it; DestroyDoomed then gives the last callbacks, prunes the
 * step list and detaches the nodes. That order matters because stepped_ holds raw pointers into
 * them.
 */
#include "engine/scene/scene.h"

#include <exception>

#include "engine/device/input.h"

namespace hexpour {

void Scene::SetCover(Node* cover) {
  // Input changes only when a cover appears or goes, not when one replaces another.
  if (cover && !cover_) Input().Interrupt();
  if (!cover && cover_) Input().Resume();
  cover_ = cover;
}

void Scene::Destroy(Node& node) {
  // A second call for the same node does nothing, so it is queued once.
  if (std::exchange(node.destroyRequested_, true)) return;
  doomed_.emplace_back(node);
  node.Refresh();
}

void Scene::Enlist(Component& component) {
  if (!std::exchange(component.listed_, true)) stepped_.push_back(&component);
}

void Scene::Delist() {
  std::erase_if(stepped_, [](Component* component) {
    // Clearing listed_ on removal lets Enlist add the component again later.
    component->listed_ = component->live_ && (component->updates_ || component->lateUpdates_);
    return !component->listed_;
  });
}

template <class Step>
void Scene::ForEachRunning(Step step) {
  // By index: a step may bring more components to life.
  for (size_t i = 0; i < stepped_.size(); ++i) {
    // Checked just before each step, since an earlier one may have stopped this component.
    if (Component& component = *stepped_[i]; component.live_ && Runs(component)) step(component);
  }
}

void Scene::Start() {
  ForEachRunning([](Component& component) {
    if (!std::exchange(component.started_, true)) component.Start();
  });
}

void Scene::Update() {
  ForEachRunning([](Component& component) {
    // A component that wakes during Update has not started, so it waits for the next Start.
    if (component.started_ && component.updates_) component.Update();
  });
}

void Scene::LateUpdate() {
  ForEachRunning([](Component& component) {
    if (component.started_ && component.lateUpdates_) component.LateUpdate();
  });
}

void Scene::DestroyDoomed() {
  // Everything doomed has its last callbacks before anything is freed, and those may doom more.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    const auto components = doomed_[i]->GetInChildren<Component>(/*includeInactive=*/true);
    for (Component* component : components) component->Sync();
    for (Component* component : components) {
      // Queued nodes may be nested; clearing awake_ keeps OnDestroy to one call per component.
      if (component->IsDoomed() && std::exchange(component->awake_, false)) component->OnDestroy();
    }
  }
  // A callback may have moved something live under a doomed node.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    for (Component* component : doomed_[i]->GetInChildren<Component>(true)) component->Sync();
  }
  Delist();
  if (cover_ && cover_->IsDoomed()) SetCover(nullptr);
  for (const Ref<Node>& node : std::exchange(doomed_, {})) {
    // The reference is empty if the node already went with a queued ancestor. Dropping Detach's
    // result frees the node.
    if (node) node->Detach();
  }
}

template <class Message>
void Scene::Send(Message message) {
  for (Component* component : root_.GetInChildren<Component>()) {
    // Tested at delivery, because an earlier receiver may have doomed this one.
    if (component->awake_ && !component->IsDoomed()) message(*component);
  }
}

void Scene::SendFocus(bool focused) {
  Send([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::SendPause(bool paused) {
  Send([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::SendQuit() {
  Send([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
  // OnDestroy may add nodes under the root, so this repeats until none are left.
  while (!root_.Children().empty()) {
    for (const auto& child : root_.Children()) Destroy(*child);
    DestroyDoomed();
  }
}

Construction::Construction(Node& parent, std::string name) : node(parent.AddChild(std::move(name))) {
  node.underConstruction_ = true;
  node.Refresh();
}

Construction::~Construction() noexcept(false) {
  // If building threw, the half-built node stays asleep.
  if (std::uncaught_exceptions() > 0) return;
  node.underConstruction_ = false;
  node.Refresh();
}

}  // namespace hexpour
