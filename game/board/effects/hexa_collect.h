#pragma once

#include <vector>

#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
#include "game/board/hexa_data.h"

namespace hexpour {

// The flyer that carries a collected run to the goal.
class HexaCollect : public Component {
 public:
  void CallStart(Vec3 startPoint, Vec3 endPoint, HexaColor mat, Action eventDone);

  Vec3 startPoint{0}, endPoint{0};
  Action eventDone;
  float currentTime = 0;
  Ref<TrailRenderer> trail;
  float timeMove = 1;
  // How far along each axis it is, over the flight. It swings out to one side or the other by chance.
  Curve curveX, curveX2, curveY, curveZ;
  Ref<MeshRenderer> mesh;
  std::vector<Gradient> gradients;
  bool isRight = false;

 private:
  void Update() override { IEMove(); }
  void IEMove();
};

void BuildView(HexaCollect& flyer);

}  // namespace hexpour
