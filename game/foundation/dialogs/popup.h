#pragma once

#include "engine/time/animator.h"
#include "game/foundation/dialogs/dialog.h"

namespace hexpour {

class UIButton;

// A dialog that comes and goes by animation. The caller opens it and fills it with its own CallStart; a
// handler sets the close action and calls OnHide; the end of the hide clip calls OnBackPressed.
// It takes presses only while it is at rest, so that no button pays for a hide that would be ignored.
class Popup : public Dialog {
 public:
  // At rest is any clip whose name begins with "idle".
  bool IsAtRest() const { return anim->CurrentClip().starts_with("idle"); }

  virtual void OnHide();
  virtual void OnBackPressed();
  // `next` becomes the close action.
  void HideThen(Action next);
  // For what must end the dialog even if it is still moving.
  void HideWhenAtRest();

  // The control that the back key presses. It hides the dialog, until SetUpEvent gives it something else to
  // do.
  void SetCloseControl(UIButton& button);

  Ref<Animator> anim;
  Ref<UIButton> closeControl;

 private:
  void LateUpdate() final;
};

}  // namespace hexpour
