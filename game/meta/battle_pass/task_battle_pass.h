#pragma once

#include "game/foundation/widgets/ui_button.h"
#include "game/meta/battle_pass/battle_pass_model.h"

namespace hexpour {

// One tier's row, with its free reward on the left and its gold one on the right.
class TaskBattlePass : public Component {
 public:
  struct Side {
    Ref<UIButton> btn;
    Ref<Node> imgBlur, imgDone, trfClaim;
  };

  explicit TaskBattlePass(int id) : ID(id) {}

  void CallStart();
  void OnClaimFreePass() { Claim(freePass, PassTrack::Free); }
  void OnClaimGoldPass();

  const int ID;
  Side freePass, goldPass;
  Ref<Node> imgLockGoldPass;
  // Marks the tier's number once it is reached.
  Ref<Node> imgReached;

 private:
  void Show(const Side& side, PassTrack track) const;
  void Claim(const Side& side, PassTrack track);
};

void BuildView(TaskBattlePass& row);

}  // namespace hexpour
