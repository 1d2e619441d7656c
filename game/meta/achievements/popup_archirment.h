#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/meta/achievements/task_archirment.h"

namespace hexpour {

// The week's tasks, and the chests that their stars open.
class Popup_Archirment : public Popup {
 public:
  struct Chest {
    Ref<UIButton> btnReward;
    Ref<ParticleSystem> vfxReward;
    Ref<Image> imgRerard;
    // Not taken, then taken.
    std::array<Sprite, 2> sprOnOffReward;
    Ref<Node> rectBubble;
    Ref<Animator> anim;
  };

  void CallStart();
  // Shows what was counted since the last visit, which is when a task earns its stars.
  void ShowAnimOpen();
  void CollectStar();
  void OnReward(size_t chest);
  void HideBubble();

  void OnHide() override { OnBackPressed(); }
  void OnBackPressed() override;

  std::vector<Ref<TaskArchirment>> taskArchirments;
  Ref<Text> txtProcess, txtCD;
  Ref<Image> imgProcess;
  // By kStarChests.
  std::array<Chest, kStarChests.size()> chests;

 private:
  void Start() override;

  // Returns their share of the week's.
  float CountStars();
  void WakeChests();
  void ShowChest(size_t chest);
};

void BuildView(Popup_Archirment& popup);

}  // namespace hexpour
