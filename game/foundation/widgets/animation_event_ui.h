#pragma once

#include "engine/time/animator.h"

namespace hexpour {

// What the clips of an announcement call: it carries the icon to its button, and then has that button shown.
class AnimationEventUI : public Component {
 public:
  void ActiveFalse() { SetActive(false); }
  // Shows whatever the first flag that is set stands for.
  void ActiveBtnClassic();
  void SetupMove();
  void MoveAnchorPosition();
  void OnHide();
  void SFXSword();
  void SFXFlag();

  bool IsHighScore = false, IsClassic = false, IsWinStreak = false, IsBattlePass = false;
  Ref<Node> rectTarget;
  float time = 0.5f;
  Ref<Node> rectIcon, rectRibbon;
  Vec3 posIconBegin{0}, posTarget{0};
  // A sibling of the icon, which marks the target's place among them.
  Ref<Node> rect;
  Ref<Animator> anim;
};

}  // namespace hexpour
