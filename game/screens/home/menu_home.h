#pragma once

#include "engine/run.h"
#include "engine/time/animator.h"
#include "engine/ui/image.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {

// The tab bar at the foot of the home screen. It stands among the dialogs, so that a tab's page can put it in
// front of itself.
class MenuHome : public Component {
 public:
  static constexpr float kHeight = 170;

  static Ref<MenuHome>& Instance() { return PerRun<Ref<MenuHome>>(); }

  void CallStart();
  void ShowHome();
  void ShowShop();
  void ShowRanked();

  Ref<Animator> animShop, animHome, animRanked;
  Ref<UIButton> btnShop, btnHome, btnRanked;
  // Each is enabled while its tab is the chosen one.
  Ref<Image> imgShop, imgHome, imgRanked;

 private:
  void Awake() override;

  void Select(const Image& chosen);
};

void BuildView(MenuHome& menu);

}  // namespace hexpour
