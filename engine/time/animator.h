#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hexpour {

// Keyed tracks and events over a span of seconds. The nodes that it moves must last as long as its animator.
class Clip {
 public:
  Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  Clip& Track(Curve curve, std::function<void(float)> set);
  Clip& Scale(Node& node, Curve curve);
  // The anchored position, which for a thing in the world is its local one.
  Clip& X(Node& node, Curve curve);
  Clip& Y(Node& node, Curve curve);
  // Degrees about one local axis.
  Clip& Turn(Node& node, Curve curve, Vec3 axis = kForward);
  // Of the node's group, or else of its graphic.
  Clip& Alpha(Node& node, Curve curve);
  Clip& Event(float time, Action action);

  // At its end a clip holds its last pose, unless it loops or names the clip to follow.
  Clip& Loop() { return Then(name_); }
  // Its motion only decorates: it comes to rest a while after the player leaves the screen alone, and goes on
  // with the next input.
  Clip& Ambient() {
    ambient_ = true;
    return *this;
  }
  Clip& Then(std::string next);
  // While this clip plays, the trigger starts the clip `next`.
  Clip& On(std::string trigger, std::string next);

 private:
  friend class Animator;

  void Pose(float time) const;

  std::string name_;
  float length_;
  std::string next_;
  bool ambient_ = false;
  std::vector<std::pair<Curve, std::function<void(float)>>> tracks_;
  std::vector<std::pair<float, Action>> events_;  // in order of time
  std::vector<std::pair<std::string, std::string>> transitions_;
};

// Plays one clip at a time, and starts over from its first whenever its node is activated.
class Animator : public Component {
 public:
  Clip& AddClip(std::string name, float length) { return clips_.emplace_back(std::move(name), length); }
  Clip& GetClip(std::string_view name);

  // Starts the clip from its beginning. "Base Layer.idle" is another way to say "idle".
  void Play(std::string_view name);
  // Acts at once if the current clip knows the trigger; else it waits for a clip that does.
  void SetTrigger(std::string_view trigger);
  // Empty while the animator is not live.
  std::string_view CurrentClip() const { return current_ ? current_->name_ : std::string_view(); }

  bool realTime = false;

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  float Delta() const;
  void Begin(Clip& clip);
  void FollowTrigger();

  std::deque<Clip> clips_;
  Clip* current_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int beginnings_ = 0;
  std::vector<std::string> triggers_;
};

}  // namespace hexpour
