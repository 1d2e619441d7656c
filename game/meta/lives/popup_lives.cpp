#include "game/meta/lives/popup_lives.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/sound_manager.h"
#include "game/meta/lives/life_refill.h"
#include "game/meta/shop/popup_shop.h"
#include "game/screens/dialogs/popup_setting.h"
#include "game/screens/home/menu_home.h"
#include "game/screens/level/level_exits.h"
#include "game/screens/level/ui_control.h"
#include "game/screens/widgets/countdown_label.h"
#include "game/screens/widgets/ui_heart.h"

namespace hexpour {
namespace {

bool InLevel() { return UIControl::Instance()->ActiveSelf(); }

// The shop closes every dialog, this one with them. In a level nothing else would be left to go on with, so
// the shop brings this dialog back when it closes.
void OpenShopAtLives() {
  MenuHome::Instance()->ShowShop();
  Popup_Shop& shop = *DialogManager::Instance()->GetDialog<Popup_Shop>();
  shop.CallStart(/*IsInGame=*/true);
  shop.OnMoveScrollRefillLivesBundle();
  if (InLevel())
    shop.ReturnTo([livesBefore = Module::DrLive()] { OpenDialog<Popup_Lives>().ComeBack(livesBefore); });
  LogShopOpenedInLevel();
}

void RestartAfterRefill() {
  const auto settings = DialogManager::Instance()->GetDialog<Popup_Setting>();
  if (settings && settings->ActiveSelf()) settings->OnHide();
  GameControl::Instance()->CountDownLive = kLifePeriod;
  RestartLevel();
}

}  // namespace

void Popup_Lives::Awake() {
  btnAddLive->SetUpEvent([this] { OnLive(); });
  btnAddLiveAds->SetUpEvent([this] { OnLiveAds(); });
  CountdownLabel::AddTo(*txtCD,
                        [] { return Module::SecondCustomToTime(GameControl::Instance()->CountDownLive); });
  Module::Event_NoticeLive().Subscribe(*this, [this] { ShowLives(); });
}

void Popup_Lives::CallStart() {
  OnlyOneEventClose(nullptr);
  // Its coins cover those of the screen below. A level shows no lives at the top, and its coins stand where
  // the home screen's lives do, so there the hearts on the card alone tell the lives.
  const bool inLevel = InLevel();
  txtCoin->GetNode().Parent()->SetActive(!inLevel);
  txtCoinLevel->GetNode().Parent()->SetActive(inLevel);
  uiHeart->GetNode().SetActive(!inLevel);
  ShowLives();
}

void Popup_Lives::ShowLives() {
  const int lives = Module::DrLive();
  for (Text* coins : {txtCoin.Get(), txtCoinLevel.Get()}) coins->SetNumber(Module::DrCoin());
  uiHeart->CallStart();
  trfFull->SetActive(lives == kMaxLives);
  trfRefill->SetActive(lives < kMaxLives);
  for (int i = 0; i < kMaxLives; ++i) imgLives[i]->SetActive(i < lives);

  const LifeRefill refill = RefillFor(lives, Module::DrCoin());
  txtAddLiveCoin->SetText(fmt::format("+{}", refill.lives));
  txtLiveCoin->SetNumber(refill.price);
}

// Lives bought in the shop count as lives got here.
void Popup_Lives::ComeBack(int livesBefore) {
  CallStart();
  if (Module::DrLive() > livesBefore) Gained();
}

void Popup_Lives::OnLive() {
  if (Module::DrCoin() < kLifePrice) return OpenShopAtLives();
  const int lives = RefillFor(Module::DrLive(), Module::DrCoin()).lives;
  Module::AddCoins(-lives * kLifePrice);
  Gain(lives);
}

void Popup_Lives::OnLiveAds() {
  PlayRewardedVideo(*this, {"Get Coin Win", "PopupLive", "live"}, [this] { Gain(1); });
}

void Popup_Lives::Gain(int lives) {
  Module::SetDrLive(std::min(Module::DrLive() + lives, kMaxLives));
  Gained();
}

void Popup_Lives::Gained() {
  anim->SetTrigger("OnLive");
  SoundManager::Instance()->PlayFx(Fx::LifeGained);
  if (!InLevel()) return;
  OnlyOneEventClose(RestartAfterRefill);
  HideWhenAtRest();
}

}  // namespace hexpour
