#pragma once

#include "engine/data/enumeration.h"
#include "engine/scene/component.h"

namespace hexpour {

HEXPOUR_ENUM(AIState, None, Idle, Play);

// A sample for the conditional marks: each number matters only for some values of the field before it.
class TestConditional : public Component {
 public:
  bool WanderAround = false;
  float WanderDistance = 5;
  AIState NextState = AIState::None;
  float IdleTime = 5;
};

}  // namespace hexpour
