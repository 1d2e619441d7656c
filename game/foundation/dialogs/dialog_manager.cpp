/*
 * Builds dialogs from templates, and opens, closes and reuses them. One list, dialogOnActive,
 * holds shown and hidden dialogs alike: opening moves a dialog to the front, and CloseDialog moves
 * it to the back or destroys it. The back key and IsOpenDialog rely on that order.
 */
#include "game/foundation/dialogs/dialog_manager.h"

#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"
#include "game/foundation/dialogs/popup.h"
#include "game/foundation/widgets/back_key.h"

namespace hexpour {

Dialog* DialogManager::Create(const std::type_info& type) {
  const auto found =
      std::ranges::find_if(dialogs, [&](const DialogTemplate& known) { return IsKindOf(*known.type, type); });
  if (found == dialogs.end()) {
    LogInfo("Does not Exist Dialog Open");
    return nullptr;
  }
  Dialog& dialog = Instantiate(*dialogParent, "", found->build);
  return dialogOnActive.emplace_back(dialog);
}

void DialogManager::OnOpenDialog(Dialog& dialog, Action eventOpen, Action eventClose) {
  // Set before Open, which runs the open action at once. An empty action clears the one left from
  // the last use.
  dialog.OnlyOneEventOpen(std::move(eventOpen));
  dialog.OnlyOneEventClose(std::move(eventClose));
  dialog.Open();
  // Done after Open, so a dialog opened by the open action ends up behind this one.
  dialog.GetNode().SetAsLastSibling();
  std::erase(dialogOnActive, &dialog);
  dialogOnActive.emplace(dialogOnActive.begin(), dialog);
}

void DialogManager::CloseDialog(Dialog* dialog) {
  if (!dialog) return LogInfo("Does not Exist Dialog Close");
  // Read first, so that the close action cannot change the choice.
  const bool onKill = dialog->onKill;
  dialog->Close();
  if (dialog->ActiveSelf()) return;  // its close action opened it again
  // Leaves the list before it is destroyed, so that no entry outlives the dialog.
  std::erase(dialogOnActive, dialog);
  if (onKill) return Destroy(*dialog);
  dialogOnActive.emplace_back(dialog);
}

void DialogManager::CloseAllDialog() {
  // Close actions may open and close dialogs: only those that were shown, and still are, get closed.
  for (const Ref<Dialog>& dialog : ShownDialogs()) {
    // Unlike CloseDialog, this neither destroys dialogs marked onKill nor reorders the list.
    if (dialog->ActiveSelf()) dialog->Close();
  }
}

bool DialogManager::IsOpenDialog() const {
  return !dialogOnActive.empty() && dialogOnActive.front()->ActiveSelf();
}

std::vector<Ref<Dialog>> DialogManager::ShownDialogs() const {
  std::vector<Ref<Dialog>> shown = dialogOnActive;
  std::erase_if(shown, [](const Ref<Dialog>& dialog) { return !dialog->ActiveSelf(); });
  return shown;
}

void DialogManager::SetCanvasRanked(bool _on) {
  GetNode().Get<Canvas>()->SetMatchWidthOrHeight(_on ? 0 : 0.5f);
}

void DialogManager::SortLayerLoading() {
  if (rectLoading) rectLoading->SetAsLastSibling();
}

// The back key does what a press on the front dialog's close control would do, and nothing more.
void DialogManager::Update() {
  if (!IsBackKeyDown()) return;
  const std::vector<Ref<Dialog>> shown = ShownDialogs();
  // A front dialog that is no Popup gives null, and the key does nothing: dialogs beneath it are
  // not tried.
  const auto* front = shown.empty() ? nullptr : dynamic_cast<Popup*>(shown.front().Get());
  if (front && front->closeControl && front->IsAtRest()) ClickIfInReach(*front->closeControl);
}

}  // namespace hexpour
