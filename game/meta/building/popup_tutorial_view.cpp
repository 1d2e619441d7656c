/*
 * Builds both explanations on one card and hides the battle pass one, so that they don't overlap
 * before CallStart chooses. The button below becomes the popup's close control.
 */
#include "game/meta/building/popup_tutorial.h"
#include "game/meta/how_to_view.h"
#include "game/theme/card.h"

namespace hexpour {

void BuildView(Popup_Tutorial& tutorial) {
  Node& card = theme::Card(tutorial, {.title = "HOW TO PLAY", .size = kHowToCard, .close = ""});
  tutorial.trfWinStreak = WinStreakHowTo(card, "trfWinStreak");
  tutorial.trfBattlePass = BattlePassHowTo(card, "trfBattlePass");
  tutorial.trfBattlePass->SetActive(false);
  tutorial.SetCloseControl(theme::Button(card, "btnClose", {.at = kHowToButtonAt, .label = "Got it!"}));
}

}  // namespace hexpour
