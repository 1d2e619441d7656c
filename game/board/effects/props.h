#pragma once

#include "engine/scene/component.h"

// Components for a scene to bind; no code calls them.
namespace hexpour {

// Counts down the time of a coin's move.
class CoinCollect1 : public Component {
 public:
  void OnMove1(float time, Action done) {
    timeMove = time;
    eventDone = std::move(done);
  }
  void OnMove2(float time, Action done) { OnMove1(time, std::move(done)); }

  // Steps for a repeating call of the same name, which they end when the time is up.
  void IEMove1() { CountDown("IEMove1"); }
  void IEMove2() { CountDown("IEMove2"); }

  float timeMove = 0;
  Action eventDone;

 private:
  void CountDown(std::string_view call) {
    if (timeMove <= 0) return CancelInvoke(call);
    timeMove -= Time().Delta();
  }
};

class DroneCtrol : public Component {
 public:
  void CallStart() { GetNode().SetPosition(posBegin); }

  Vec3 posBegin{0, 5, -10};
};

}  // namespace hexpour
