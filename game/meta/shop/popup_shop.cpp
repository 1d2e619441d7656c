/*
 * Runs the shop: it hands over offers at a press, keeps the displayed holdings current and pauses
 * a level while it is open. Opening it with the in-game flag holds the play, and disabling it lets
 * the play go on. Holdings are redrawn on opening, on each coin notice and after each purchase, so
 * the display never depends on one path alone.
 */
#include "game/meta/shop/popup_shop.h"

#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/widgets/ui_scroll.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/interstitials.h"
#include "game/screens/widgets/ui_heart.h"

namespace hexpour {
namespace {

void HoldPlay(bool held) {
  GameControl::Instance()->isCountBreakAd = !held;
  LevelControl::Instance()->SetPendingGame(held);
}

}  // namespace

void Popup_Shop::Start() {
  const auto sell = [this](UIButton* button, const ShopOffer& offer) {
    // The offer is captured by copy, because those for the coin packs are temporaries that end
    // with the loop step.
    button->SetUpEvent([this, offer] { Take(offer); });
  };
  sell(btnNoAds, kNoAdsOffer);
  sell(btnNoAdsBundle, kNoAdsBundle);
  sell(btnLivesRefillBundle, kLivesRefillBundle);
  sell(btnPlayOnBundle, kPlayOnBundle);
  for (const auto& [coins, button] : kCoinPacks) sell(this->*button, {.reward = {.coins = coins}});
}

void Popup_Shop::OnEnable() {
  Module::Event_NoticeCoin().Subscribe(*this, [this] { ShowHoldings(); });
  // Catches up with changes that happened while the shop was not subscribed.
  ShowHoldings();
}

// The play goes on from here, and not from the close action, which the end of a level drops.
void Popup_Shop::OnDisable() {
  // While the run ends, the other objects are left alone.
  if (Run::Current().IsEnding()) return;
  Module::Event_NoticeCoin().Unsubscribe(*this);
  heart->OnHide();
  scroll->OnHide();
  // Clears the flag as it reads it, so the play is released once, and only if this opening held
  // it.
  if (std::exchange(_IsInGame, false)) HoldPlay(false);
}

void Popup_Shop::CallStart(bool IsInGame) {
  _IsInGame = IsInGame;
  SoundManager::Instance()->PlayFx(Fx::Shop);
  if (IsInGame) HoldPlay(true);
  // Drops a close action left from an earlier opening. ReturnTo must therefore be called after
  // CallStart, or its action is lost here.
  OnlyOneEventClose(nullptr);
  scroll->CallStart();
  // At home the shop is a tab and needs no close button.
  trfBtnX->SetActive(!UIMainMenu::Instance()->ActiveSelf());
  DialogManager::Instance()->GetMenuItem().SetAsLastSibling();
}

void Popup_Shop::StopOnPage(int page) {
  // Turned off first, so that the carousel does not move on from the chosen page.
  scroll->SetAutoMove(false);
  scroll->SetCurrentContent(page);
  scroll->SetContent();
}

void Popup_Shop::Take(const ShopOffer& offer) {
  Grant(offer.reward);
  if (offer.refillsLives) Module::SetDrLive(kMaxLives);
  if (offer.removesAds) GrantNoAds();
  // Lives and the removal of ads may change without a coin notice, so the display is refreshed by
  // hand.
  ShowHoldings();
}

void Popup_Shop::ShowHoldings() {
  txtCoin->SetNumber(Module::DrCoin());
  heart->CallStart();
  btnNoAds->SetActive(!GameConfig::Data().RemoveAds);
  trfAdsRemoved->SetActive(GameConfig::Data().RemoveAds);
}

}  // namespace hexpour
