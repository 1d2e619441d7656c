/*
 * Switches one card between two explanations; another type leaves it as it was. Both panels must
 * be set before CallStart is used.
 */
#pragma once

#include "game/foundation/dialogs/popup.h"

namespace hexpour {

// Explains an event.
class Popup_Tutorial : public Popup {
 public:
  static constexpr int kWinStreak = 0, kBattlePass = 1;

  void CallStart(int Type) {
    if (Type != kWinStreak && Type != kBattlePass) return;
    trfWinStreak->SetActive(Type == kWinStreak);
    trfBattlePass->SetActive(Type == kBattlePass);
  }

  Ref<Node> trfWinStreak, trfBattlePass;
};

void BuildView(Popup_Tutorial& tutorial);

}  // namespace hexpour
