/*
 * Plays clips, which pose nodes through curves, fire timed events and lead on to other clips.
 * Every start goes through Begin, which rewinds, shows the first pose and then looks for a waiting
 * trigger, so it may pass straight on to another clip. Update advances the time, poses, fires the
 * events now due and only then follows the clip's successor.
 */
#include "engine/time/animator.h"

#include <stdexcept>

#include "engine/time/ambient.h"
#include "engine/ui/canvas.h"

namespace hexpour {

Clip& Clip::Track(Curve curve, std::function<void(float)> set) {
  tracks_.emplace_back(std::move(curve), std::move(set));
  return *this;
}

Clip& Clip::Scale(Node& node, Curve curve) {
  return Track(std::move(curve), [node = Ref(node)](float scale) { node->SetLocalScale(scale); });
}

Clip& Clip::X(Node& node, Curve curve) {
  return Track(std::move(curve), [node = Ref(node)](float x) {
    node->SetAnchoredPosition({x, node->AnchoredPosition().y});
  });
}

Clip& Clip::Y(Node& node, Curve curve) {
  return Track(std::move(curve), [node = Ref(node)](float y) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
  });
}

Clip& Clip::Turn(Node& node, Curve curve, Vec3 axis) {
  return Track(std::move(curve),
               [node = Ref(node), axis](float degrees) { node->SetLocalEulerAngles(axis * degrees); });
}

Clip& Clip::Alpha(Node& node, Curve curve) {
  return Track(std::move(curve), [node = Ref(node)](float alpha) { AlphaOf(*node) = alpha; });
}

Clip& Clip::Event(float time, Action action) {
  // An event set beyond the end fires at the end instead of being missed.
  time = std::min(time, length_);
  // Inserting after equal times keeps events of the same moment in the order they were added.
  const auto place = std::ranges::upper_bound(events_, time, {}, &std::pair<float, Action>::first);
  events_.emplace(place, time, std::move(action));
  return *this;
}

Clip& Clip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Clip& Clip::On(std::string trigger, std::string next) {
  transitions_.emplace_back(std::move(trigger), std::move(next));
  return *this;
}

void Clip::Pose(float time) const {
  for (const auto& [curve, set] : tracks_) set(curve.Evaluate(time));
}

Clip& Animator::GetClip(std::string_view name) {
  // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is used.
  const auto clip = std::ranges::find(clips_, name.substr(name.rfind('.') + 1), &Clip::name_);
  if (clip == clips_.end()) throw std::logic_error("no clip named " + std::string(name));
  return *clip;
}

void Animator::Play(std::string_view name) {
  // Looked up before the live check, so an unknown name throws even on a sleeping animator.
  Clip& clip = GetClip(name);
  if (IsLive()) Begin(clip);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (std::ranges::count(triggers_, trigger) == 0) triggers_.emplace_back(trigger);
  FollowTrigger();
}

void Animator::OnEnable() {
  if (!clips_.empty()) Begin(clips_.front());
}

void Animator::OnDisable() {
  current_ = nullptr;
  // Triggers still waiting do not survive a deactivation.
  triggers_.clear();
}

void Animator::Begin(Clip& clip) {
  current_ = &clip;
  time_ = 0;
  nextEvent_ = 0;
  // Lets Update notice a new start even when the same clip begins again.
  ++beginnings_;
  clip.Pose(0);
  FollowTrigger();
}

void Animator::FollowTrigger() {
  if (!current_) return;
  for (const auto& [trigger, next] : current_->transitions_) {
    // The trigger is used up before Begin, which calls back here, so a chain of transitions
    // consumes one trigger per step.
    if (std::erase(triggers_, trigger) > 0) return Begin(GetClip(next));
  }
}

float Animator::Delta() const {
  if (current_->ambient_) return realTime ? AmbientTime().RealDelta() : AmbientTime().Delta();
  return realTime ? Time().RealDelta() : Time().Delta();
}

void Animator::Update() {
  if (beginnings_ == 0) OnEnable();  // its clips were added after it woke
  if (!current_) return;
  const Clip& clip = *current_;
  // Once past its length, a clip without a successor has shown its last pose and needs no more
  // work.
  if (time_ > clip.length_ && clip.next_.empty()) return;

  // Summed frame times can fall just short: an event at 0.5 still fires at 0.499995.
  constexpr float kRounding = 1e-5f;
  time_ += Delta();
  clip.Pose(std::min(time_, clip.length_));

  const int beginning = beginnings_;
  while (nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].first <= time_ + kRounding) {
    // The index moves on before the call, because the event may begin a clip and reset it.
    clip.events_[nextEvent_++].second();
    // The event may have disabled or doomed this animator or begun a clip, which makes the rest of
    // this step obsolete.
    if (!current_ || IsDoomed() || beginning != beginnings_) return;
  }

  if (time_ + kRounding < clip.length_ || clip.next_.empty()) return;
  // The overshoot carries over: a clip of 1 second at 1.2 starts the next at 0.2. Rounding can
  // make it slightly negative, hence the lower bound.
  const float over = std::clamp(time_ - clip.length_, 0.0f, static_cast<float>(Clock::kLongestFrame));
  Begin(GetClip(clip.next_));
  // A stall must not carry past a short clip, whose events are still to come.
  time_ = std::min(over, current_->length_);
}

}  // namespace hexpour
