/*
 * Shows how full the piggy bank is and pays it out once it is full. CallStart redraws everything
 * from the player's data, and Empty calls it again after changing them.
 */
#include "game/meta/piggy/popup_piggy.h"

#include <fmt/core.h>

#include "game/foundation/data_config.h"
#include "game/foundation/module.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"
#include "game/screens/widgets/flying_coins.h"

namespace hexpour {

void Popup_Piggy::Start() {
  btnCoin->SetUpEvent([this] { Empty(); });
}

void Popup_Piggy::CallStart() {
  DataConfig& player = GameConfig::Data();
  const bool full = player.CurrentPigy >= kPiggyCapacity;
  // Brings a larger sum down to the capacity, so the text and the bar never show more than full.
  if (full) player.CurrentPigy = kPiggyCapacity;
  txtDesc->SetText(full ? "Your piggy bank is full!\nOpen it and take the coins."
                        : fmt::format("Win levels to save coins.\n{} coins fill the bank.", kPiggyCapacity));
  txtProcess->SetText(player.PiggyText());
  imgProcess->fill = player.PiggyFill();
  imgButton->sprite = sprOnOff[full ? 0 : 1];
  // Its coins cover those of the screen below: over the win dialog, that is where a level shows them.
  const bool inLevel = UIControl::Instance()->ActiveSelf();
  txtCoin->GetNode().Parent()->SetActive(!inLevel);
  txtCoinLevel->GetNode().Parent()->SetActive(inLevel);
  for (Text* coins : {txtCoin.Get(), txtCoinLevel.Get()}) coins->SetNumber(Module::DrCoin());
}

void Popup_Piggy::Empty() {
  int& saved = GameConfig::Data().CurrentPigy;
  // The button can still be pressed when dim, so this check is what keeps a bank that isn't full
  // closed.
  if (saved < kPiggyCapacity) return;
  // The saved sum is a reference into the player's data, so this empties the bank itself.
  saved = 0;
  Module::AddCoins(kPiggyCapacity);
  (txtCoinLevel->GetNode().Parent()->ActiveSelf() ? trfCoinsLevel : trfCoins)->Play();
  CallStart();
  UIMainMenu::Instance()->OnNoticePiggy();
}

}  // namespace hexpour
