#pragma once

#include "engine/core/object.h"
#include "engine/time/curve.h"
#include "engine/time/pending.h"

namespace hexpour {

class Component;
class Node;
class TweenTask;

// Carries one property of a node from where it is when the tween first steps to a new value. Begun by
// Component::Animate; it eases out quadratically unless told otherwise, and ends with its owner or its node.
class Tween : public Pending {
 public:
  Tween() = default;
  Tween(Component& owner, Node& target);

  Tween Move(Vec3 to, float seconds);
  Tween LocalMove(Vec3 to, float seconds);
  Tween LocalX(float to, float seconds);
  Tween Anchored(Vec2 to, float seconds);
  Tween AnchoredX(float to, float seconds);
  Tween AnchoredY(float to, float seconds);
  // One arc that peaks `power` above the straight way.
  Tween LocalJump(Vec3 to, float power, float seconds);
  // Each Euler angle goes the short way.
  Tween Rotate(Vec3 angles, float seconds);
  Tween LocalRotate(Vec3 angles, float seconds);
  Tween Scale(Vec3 to, float seconds);
  Tween Scale(float to, float seconds) { return Scale(Vec3(to), seconds); }
  Tween SizeDelta(Vec2 to, float seconds);
  // Of the node's Image.
  Tween Fill(float to, float seconds);
  // Of the node's group, or else of its graphic.
  Tween Fade(float to, float seconds);
  // Rolls the node's Text to `to`: the characters settle from the left while the rest flicker as digits.
  Tween Numerals(std::string to, float seconds);
  Tween Value(float from, float to, float seconds, std::function<void(float)> set);

  Tween SetEase(Ease ease);
  Tween SetDelay(float seconds);
  Tween OnRealTime();
  Tween OnUpdate(Action action);
  Tween OnComplete(Action action);

 private:
  using Apply = std::function<void(Node&, float)>;

  // `begin` reads the start value and returns what applies the eased progress.
  Tween Run(float seconds, std::function<Apply(Node&)> begin);
  template <class T, class Get, class Set>
  Tween Property(T to, float seconds, Get get, Set set);
  template <class Change>
  Tween With(Change change);
};

// Ends every tween of the node, whoever owns it, without its completion.
void KillTweens(const Node& target);
bool IsTweening(const Node& target);

}  // namespace hexpour
