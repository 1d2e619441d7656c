/*
 * Makes the manager's own node the common parent, then adds three sheets: UI, dialogs and overlay.
 */
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/theme/widgets.h"

namespace hexpour {

void BuildView(DialogManager& manager) {
  manager.parent = manager.GetNode();
  manager.uiParent = theme::Sheet(manager);
  manager.dialogParent = theme::Sheet(manager);
  manager.overlayParent = theme::Sheet(manager);
}

}  // namespace hexpour
