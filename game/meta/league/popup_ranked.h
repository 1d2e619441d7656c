#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/dialogs/dialog.h"
#include "game/meta/league/ranked_model.h"

namespace hexpour {

// An opponent's row in the list.
class TaskRanked : public Component {
 public:
  void CallStart(const RankedData& data, const std::vector<Sprite>& sprIcon);

  Ref<Text> txtSTT, txtName, txtCup;
  Ref<Image> imgIcon;
  Ref<Node> rect;
};

// The league's tab: the podium, the places around the player, and the time left of the week.
class Popup_Ranked : public Dialog {
 public:
  void CallStart();
  void OnHide() { OnBackPressed(); }
  void OnBackPressed();
  void OnShowSound();

  Ref<Image> iconCup;
  // By RankedType.
  std::vector<Sprite> sprCupBigs;
  Ref<Text> txtRanked, txtTime;

  Ref<Image> imgTop1Avatar, imgTop2Avatar, imgTop3Avatar;
  Ref<Text> txtTop1Name, txtTop2Name, txtTop3Name, txtTop1CountCup, txtTop2CountCup, txtTop3CountCup;

  Ref<ScrollView> scroll;
  std::vector<Ref<TaskRanked>> taskRankeds;
  // The player, in the list and on the panel that stays in view.
  Ref<Node> rectUserInScroll;
  Ref<Image> imgUserAvatarInScroll, imgUserAvatar;
  Ref<Text> txtUserSTTInScroll, txtUserNameInScroll, txtUserCountCupInScroll;
  Ref<Text> txtUserSTT, txtUserName, txtUserCountCup;

 private:
  void Awake() override;

  void ShowPodium(const RankedModel& league, const RankedData& player);
  void ShowList(const RankedModel& league, const RankedData& player);
};

void BuildView(Popup_Ranked& ranked);
// Stacks the list's rows that are shown.
void ArrangeRows(Popup_Ranked& ranked);

}  // namespace hexpour
