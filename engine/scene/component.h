#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace hexpour {

// Behaviour on a node. It stands in for its node wherever one is asked for.
//
// Whatever it leaves pending ends when it is destroyed, so callbacks may capture `this`. Timed calls and
// tweens go on while the node is inactive; routines stop.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  operator Node&() const { return *node_; }

  void SetActive(bool active) const { node_->SetActive(active); }
  bool ActiveSelf() const { return node_->ActiveSelf(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node.
  bool IsLive() const { return live_; }

  // Calls are due after seconds of game time, or after RealSeconds. Those due in one frame run in order of
  // due time, then of scheduling. A repeating call runs at most once a frame.
  Pending After(Seconds delay, Action action) { return Invoke("", delay, std::move(action)); }
  Pending Invoke(std::string_view name, Seconds delay, Action action);
  Pending InvokeRepeating(std::string_view name, Seconds delay, float period, Action action);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Runs the routine at once, up to its first wait. The node must be active.
  Pending StartRoutine(Routine routine);
  void StopRoutines();

  // Begins a tween that this component owns: `Animate(bar).AnchoredY(500, 0.5f).OnComplete(done)`.
  Tween Animate(Node& target) { return Tween(*this, target); }
  Tween Animate() { return Animate(*node_); }

  // Ends all of this component's calls, routines and tweens.
  void CancelPending();

 protected:
  // Awake, then OnEnable, run as soon as the node is first active. Start runs once, later, before the first
  // Update. OnDisable and OnDestroy mirror the first two.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These two take a component that does not override them off the frame's list: an override does not call
  // them.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  // Runs the callbacks that the node's state and the enabled flag now call for.
  void Sync();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  bool hasRoutines_ = false;
};

}  // namespace hexpour
