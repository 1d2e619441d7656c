#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/screens/rate/review_flow.h"

namespace hexpour {

// A rate panel that needs no dialog manager. Five stars lead to the store's review; fewer are thanked.
class RateManager : public Component, public ReviewFlow {
 public:
  void ShowPopup(Action onClose);
  // Destroys the panel.
  void HidePopup();
  // `value` counts the stars from 0.
  void OnStarClick(int value);
  void ShowFeedback();
  void RateAndReview();

  std::vector<Ref<Node>> starsOn;
  Ref<Node> feedbackObj, titleObject, thanksObject;
  Ref<Canvas> canvas;
  Ref<Button> btnBackdrop;
  Ref<Node> objSubmitGray, objSubmitGreen;
  bool showFB = false;
  Action ac;

 private:
  void Awake() override { InitReview(/*force=*/false); }

  void LightStars(int count);
};

void BuildView(RateManager& panel);

// Makes a new rate panel at each call.
class QeltRate : public Component {
 public:
  void CallRatePopup() { Instantiate(*canvasTrans, "", panel).ShowPopup(nullptr); }

  Template<RateManager> panel = ViewOf<RateManager>;
  Ref<Node> canvasTrans;
};

}  // namespace hexpour
