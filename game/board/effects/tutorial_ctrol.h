#pragma once

#include "engine/world/line_renderer.h"

namespace hexpour {

// The first level's pointer: a hand that keeps walking an arrow from a tray piece to a slot.
class TutorialCtrol : public Component {
 public:
  void CallStart(Vec3 startPoint, Vec3 endPoint);
  void OnHide();

  Vec3 startPoint{0}, endPoint{0};
  float currentTime = 0;
  // Of one sweep.
  float timeMove = 1;
  Ref<LineRenderer> line;
  Ref<Node> trfStartLine;  // the arrow's head
  Ref<Node> trfCusor;      // the hand
  int vertexCount = 12;
  int Count = 0;

 private:
  void IEMove();
};

void BuildView(TutorialCtrol& pointer);

}  // namespace hexpour
