#pragma once

#include <vector>

#include "engine/world/particle_system.h"

namespace hexpour {

// Coins that spill from a reward's icon and then fly, one by one, to where they are counted. They are put
// away whenever their screen hides. The sound of the reward itself is the caller's.
class FlyingCoins : public Component {
 public:
  // The coins draw over what `parent` holds so far. `target` is played as they arrive.
  static FlyingCoins& AddTo(Node& parent, Node& start, ParticleSystem& target, int count = 10);

  // Starts over.
  void Play();
  void Stop();

  std::vector<Ref<Node>> trfCoins;
  Ref<Node> trfIconCoin;
  Ref<ParticleSystem> vfxCoin;

 private:
  void OnDisable() override { Stop(); }

  Routine Fly();
};

}  // namespace hexpour
