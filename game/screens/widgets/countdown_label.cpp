/*
 * Keeps a text in step with the game's countdown: while enabled, the label rewrites itself at each
 * countdown event, using a writer or a seconds field of GameControl.
 */
#include "game/screens/widgets/countdown_label.h"

#include "game/board/game_control.h"
#include "game/foundation/module.h"

namespace hexpour {

CountdownLabel& CountdownLabel::AddTo(Text& text, Writer write) {
  return text.GetNode().Add<CountdownLabel>(text, std::move(write));
}

CountdownLabel& CountdownLabel::AddTo(Text& text, int GameControl::*seconds) {
  return AddTo(text, [seconds] { return Module::EventCountdown((*GameControl::Instance()).*seconds); });
}

void CountdownLabel::OnEnable() {
  GameControl::Instance()->eventCountDown.Subscribe(*this, [this] { Refresh(); });
  // Shows the current time at once instead of waiting for the next event.
  Refresh();
}

void CountdownLabel::OnDisable() {
  if (GameControl* clock = GameControl::Instance()) clock->eventCountDown.Unsubscribe(*this);
}

}  // namespace hexpour
