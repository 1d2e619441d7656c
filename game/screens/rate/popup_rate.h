#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/foundation/dialogs/popup.h"
#include "game/screens/rate/review_flow.h"

namespace hexpour {

// Asks for stars. Four or five lead on to the store's review, and end the asking.
class Popup_Rate : public Popup, public ReviewFlow {
 public:
  // Every tenth level from the remotely set one on, until the player has rated.
  static bool IsDueAfter(int completedLevel);

  // The caller sets the close action afterwards.
  void CallStart();
  void OnStar1() { LightStars(1); }
  void OnStar2() { LightStars(2); }
  void OnStar3() { LightStars(3); }
  void OnStar4() { LightStars(4); }
  void OnStar5() { LightStars(5); }
  void OnRate();
  void RateAndReview() { LaunchReview(); }

  Ref<UIButton> btnRate, btnStar1, btnStar2, btnStar3, btnStar4, btnStar5;
  std::vector<Ref<Image>> imgStars;
  Sprite sprOnStar, sprOffStar;

 private:
  void Start() override { InitReview(/*force=*/false); }

  void LightStars(int count);
};

void BuildView(Popup_Rate& rate);

}  // namespace hexpour
