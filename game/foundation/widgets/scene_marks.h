#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

// Components that act once on the node that they mark.
namespace hexpour {

// Lifts a text in the world over the other sprites.
class UITextLayer : public Component {
 public:
  static constexpr int kOrder = 4;

 private:
  void Start() override {
    Ref(GetNode().Get<Graphic>())->world.order = kOrder;
    SetEnabled(false);
  }
};

class UIScrollUp : public Component {};

// A holder of things that last for the run. One that holds nothing goes.
class DontDestroyObject : public Component {
 private:
  void Awake() override {
    if (GetNode().Children().empty()) Destroy(*this);
  }
};

}  // namespace hexpour
