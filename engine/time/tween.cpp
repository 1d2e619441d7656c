/*
 * Animates node properties as tasks of the scheduler. A Tween is a handle: each builder call
 * reaches its TweenTask through With, changes it and returns a copy, so calls can be chained. Run
 * stores a `begin` that reads the start value and returns the function that writes the later ones.
 * Length, delay and clock together fix the due time, so a change to one of them reschedules.
 */
#include "engine/time/tween.h"

#include "engine/core/random.h"
#include "engine/time/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hexpour {

class TweenTask final : public Task {
 public:
  TweenTask(Component& owner, Node& target) : Task(Kind::Tween, owner), target(target) {}

  // Counts delay and length from now, so a call on a tween already under way starts its timing
  // over.
  void Reschedule() {
    Tasks().Postpone(*this, realTime ? RealSeconds(delay + length) : Seconds(delay + length));
  }

  void Step() override {
    const double left = due - Now();
    // While more than `length` is left, the delay still runs and nothing is touched. With a delay
    // of 1 and a length of 2, begun at 0, the progress is 0 at 1 and 1 - 1/2 = 0.5 at 2. A zero
    // length goes straight to 1, which avoids dividing by it.
    if (left <= length) Show(length > 0 ? static_cast<float>(1 - left / length) : 1);
  }

  void Fire() override {
    // The scheduler may call a task due a hair early, with the last Step just short of 1; this
    // lands on the exact end.
    if (shown_ < 1) Show(1);
    // If Show found the target gone, `ended` is already set and the completion is skipped. Inside
    // the callback the tween no longer counts as pending.
    if (!std::exchange(ended, true) && onComplete) onComplete();
  }

  const Ref<Node> target;
  float length = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::function<std::function<void(Node&, float)>(Node&)> begin;
  Action onUpdate, onComplete;

 private:
  void Show(float progress) {
    if (!target || target->IsDoomed()) {
      ended = true;
      return;
    }
    shown_ = progress;
    // Left until the first step after the delay, so the start value is what the node has then.
    if (!apply_ && begin) apply_ = begin(*target);
    if (apply_) apply_(*target, Eased(ease, progress));
    if (onUpdate) onUpdate();
  }

  std::function<void(Node&, float)> apply_;
  float shown_ = 0;
};

namespace {

auto TweensOf(const Node& target) {
  return [&target](const Task& task) {
    // The kind is tested first, because the cast holds only for tweens.
    return task.kind == Task::Kind::Tween && static_cast<const TweenTask&>(task).target == &target;
  };
}

// Reads and writes one axis of a vector property.
template <class V>
auto Axis(int axis, V (Node::*get)() const, void (Node::*set)(V)) {
  return std::pair([=](const Node& node) { return (node.*get)()[axis]; },
                   [=](Node& node, float value) {
                     // The other axes are read afresh at each write, so tweens of X and Y can run
                     // side by side on one node.
                     V whole = (node.*get)();
                     whole[axis] = value;
                     (node.*set)(whole);
                   });
}

auto Turn(Vec3 to, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
  return [=](Node& start) {
    const Vec3 from = (start.*get)();
    // From 350 to 10 the turn is 20, so halfway gives 360 and not 180.
    const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    return [=](Node& node, float t) { (node.*set)(from + turn * t); };
  };
}

}  // namespace

Tween::Tween(Component& owner, Node& target)
    : Pending(Tasks().Add(std::make_shared<TweenTask>(owner, target), 0)) {}

template <class Change>
Tween Tween::With(Change change) {
  // Once the task is gone the change is dropped, and the chain goes on without effect.
  if (const auto task = std::static_pointer_cast<TweenTask>(task_.lock())) change(*task);
  return *this;
}

Tween Tween::Run(float seconds, std::function<Apply(Node&)> begin) {
  return With([&](TweenTask& task) {
    task.length = std::max(seconds, 0.0f);
    task.begin = std::move(begin);
    task.Reschedule();
  });
}

template <class T, class Get, class Set>
Tween Tween::Property(T to, float seconds, Get get, Set set) {
  return Run(seconds, [=](Node& start) {
    const T from = std::invoke(get, start);
    return [=](Node& node, float t) { std::invoke(set, node, Lerp(from, to, t)); };
  });
}

Tween Tween::Move(Vec3 to, float seconds) {
  return Property(to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalMove(Vec3 to, float seconds) {
  return Property(to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalX(float to, float seconds) {
  const auto [get, set] = Axis(0, &Node::LocalPosition, &Node::SetLocalPosition);
  return Property(to, seconds, get, set);
}

Tween Tween::Anchored(Vec2 to, float seconds) {
  return Property(to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::AnchoredX(float to, float seconds) {
  const auto [get, set] = Axis(0, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
  return Property(to, seconds, get, set);
}

Tween Tween::AnchoredY(float to, float seconds) {
  const auto [get, set] = Axis(1, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
  return Property(to, seconds, get, set);
}

Tween Tween::LocalJump(Vec3 to, float power, float seconds) {
  return Run(seconds, [=](Node& start) {
    return [=, from = start.LocalPosition()](Node& node, float t) {
      // The added height is 0 at both ends and `power` in the middle, where 4 * 0.5 * 0.5 is 1.
      node.SetLocalPosition(Lerp(from, to, t) + kUp * (4 * power * t * (1 - t)));
    };
  });
}

Tween Tween::Rotate(Vec3 angles, float seconds) {
  return Run(seconds, Turn(angles, &Node::EulerAngles, &Node::SetEulerAngles));
}

Tween Tween::LocalRotate(Vec3 angles, float seconds) {
  return Run(seconds, Turn(angles, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles));
}

Tween Tween::Scale(Vec3 to, float seconds) {
  return Property(to, seconds, &Node::LocalScale, [](Node& node, Vec3 scale) { node.SetLocalScale(scale); });
}

Tween Tween::SizeDelta(Vec2 to, float seconds) {
  return Property(to, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Fill(float to, float seconds) {
  return Property(
      to, seconds, [](Node& node) { return Ref(node.Get<Image>())->fill; },
      [](Node& node, float fill) { node.Get<Image>()->fill = fill; });
}

Tween Tween::Fade(float to, float seconds) {
  return Property(to, seconds, AlphaOf, [](Node& node, float alpha) { AlphaOf(node) = alpha; });
}

Tween Tween::Numerals(std::string to, float seconds) {
  return Run(seconds, [to = std::move(to)](Node&) {
    return [to](Node& node, float t) {
      // One seed serves three frames in a row, so the digits do not change in every frame.
      Random flicker(Time().FrameCount() / 3);
      std::string shown = to;
      // For "1,250" at 0.5 this starts at index 2 of 5: "1," has settled and the digits after it
      // roll. Characters that are not digits show as they are from the start.
      for (auto i = static_cast<size_t>(Clamp01(t) * to.size()); i < to.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(to[i])))
          shown[i] = static_cast<char>('0' + flicker.Range(0, 10));
      }
      Ref(node.Get<Text>())->SetText(shown);
    };
  });
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> set) {
  return Run(seconds, [=](Node&) { return [=](Node&, float t) { set(Lerp(from, to, t)); }; });
}

Tween Tween::SetEase(Ease ease) {
  return With([&](TweenTask& task) { task.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
  return With([&](TweenTask& task) {
    task.delay = seconds;
    task.Reschedule();
  });
}

Tween Tween::OnRealTime() {
  return With([](TweenTask& task) {
    task.realTime = true;
    // The old due time was read off the other clock, so it is set anew.
    task.Reschedule();
  });
}

Tween Tween::OnUpdate(Action action) {
  return With([&](TweenTask& task) { task.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) {
  return With([&](TweenTask& task) { task.onComplete = std::move(action); });
}

void KillTweens(const Node& target) { Tasks().EndIf(TweensOf(target)); }
bool IsTweening(const Node& target) { return Tasks().Any(TweensOf(target)); }

}  // namespace hexpour
