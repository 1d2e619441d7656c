#include "game/foundation/dialogs/dialog.h"

#include "engine/run.h"

namespace hexpour {
namespace {

// By value: the action may replace itself. None runs once the game has been saved for the last time.
void RunAction(Action action) {
  if (action && !Run::Current().IsEnding()) action();
}

}  // namespace

void Dialog::Open() {
  SetActive(true);
  RunAction(OnOpenComplete);
}

void Dialog::Close() {
  SetActive(false);
  RunAction(OnCloseComplete);
}

void Dialog::OnDestroy() { RunAction(OnCloseComplete); }

}  // namespace hexpour
