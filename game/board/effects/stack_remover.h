#pragma once

#include "engine/world/particle_system.h"

namespace hexpour {

// Something that comes to take a stack off the board. Its animation raises the two events.
class StackRemover : public Component {
 public:
  void ShowVFXUse();
  void OnHide();

  Ref<ParticleSystem> vfx;
  Action eventRemove;
  Action eventDone;
};

class HammerCtrol : public StackRemover {
 public:
  // The hammer is sent to this height above a slot for each tile of its stack.
  static constexpr float kHeightPerTile = 0.549f;

  void CallStart(Action eventRemove, Action eventDone);
};

// The saucer of a revive.
class UFOCtrol : public StackRemover {
 public:
  void CallStart(Action eventRemove, Action eventDone);
};

void BuildView(HammerCtrol& hammer);
void BuildView(UFOCtrol& saucer);

}  // namespace hexpour
