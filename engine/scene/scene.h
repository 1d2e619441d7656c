#pragma once

#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace hexpour {

// The tree of a run, and the steps that its components take each frame.
class Scene {
 public:
  Node& Root() { return root_; }

  // While a node covers the game, game time stands still and only that node's subtree runs and takes input,
  // on real time. Pass none to lift the cover.
  void SetCover(Node* cover);
  bool IsCovered() const { return cover_ != nullptr; }
  // False for what is doomed or lies beneath a cover.
  bool Runs(const Node& node) const { return !node.IsDoomed() && (!cover_ || node.IsUnder(*cover_)); }

  void Destroy(Node& node);

  // The run's side, in the order of a frame.
  void Start();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();
  void Clear();

 private:
  friend class Component;

  void Enlist(Component& component);
  void Delist();
  template <class Step>
  void ForEachRunning(Step step);
  template <class Message>
  void Send(Message message);

  Node root_{""};
  Ref<Node> cover_;
  std::vector<Component*> stepped_;
  std::vector<Ref<Node>> doomed_;
};

Scene& TheScene();
inline Node& Root() { return TheScene().Root(); }

// The node, all below it and their components are called back no more, and go at the end of the frame.
inline void Destroy(Node& node) { TheScene().Destroy(node); }

// A new node that sleeps for as long as this lives, so that its components wake with their fields bound.
class Construction {
 public:
  Construction(Node& parent, std::string name);
  ~Construction() noexcept(false);

  Node& node;
};

// A template is a function that builds on a new node and returns its main component.
template <class T>
using Template = std::function<T&(Node&)>;

template <class Build>
decltype(auto) Instantiate(Node& parent, std::string name, const Build& build) {
  const Construction construction(parent, std::move(name));
  return build(construction.node);
}

// The usual template: a node named after T, which `BuildView(T&)` fills in.
template <class T>
T& ViewOf(Node& node) {
  if (node.Name().empty()) node.SetName(TypeName(typeid(T)));
  T& component = node.Add<T>();
  BuildView(component);
  return component;
}

template <class T>
T& Spawn(Node& parent, std::string name = "") {
  return Instantiate(parent, std::move(name), ViewOf<T>);
}

// The first T in the scene, active or not.
template <class T>
T* FindInScene() {
  const std::vector<T*> all = Root().GetInChildren<T>(/*includeInactive=*/true);
  return all.empty() ? nullptr : all.front();
}

}  // namespace hexpour
