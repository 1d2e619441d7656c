/*
 * Starts a popup's hide clip and lets it take presses only at rest.
 */
#include "game/foundation/dialogs/popup.h"

#include "engine/ui/canvas.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {

void Popup::OnHide() {
  if (IsAtRest()) anim->SetTrigger("OnHide");
}

void Popup::HideThen(Action next) {
  OnlyOneEventClose(std::move(next));
  OnHide();
}

// Unlike OnHide, this asks only that the popup is active, so the trigger is set even in the middle
// of another clip.
void Popup::HideWhenAtRest() {
  if (ActiveSelf()) anim->SetTrigger("OnHide");
}

void Popup::OnBackPressed() { DialogManager::Instance()->CloseDialog(this); }

void Popup::SetCloseControl(UIButton& button) {
  closeControl = button;
  button.SetUpEvent([this] { OnHide(); });
}

void Popup::LateUpdate() { Ref(GetNode().Get<CanvasGroup>())->interactable = IsAtRest(); }

}  // namespace hexpour
