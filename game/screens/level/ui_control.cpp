// Showing and hiding the interface, and its shortcuts.
#include "game/screens/level/ui_control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "game/board/camera/camera_fit.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/meta/achievements/popup_archirment.h"
#include "game/meta/offers/no_ads_offers.h"
#include "game/meta/shop/popup_shop.h"
#include "game/screens/dialogs/popup_setting.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {
namespace {

constexpr float kBarAway = 500;
constexpr float kSlideSeconds = 0.5f;
// Collected runs fly at this height.
constexpr float kCollectHeight = 3;

// The point of the world at `height` that shows behind a widget.
Vec3 Behind(Vec3 widget, float height) {
  // The ray starts at the widget and runs along the camera's view direction, so the result is
  // where that line crosses the given height.
  return Ray{widget, GameManager::Instance()->camera->GetNode().Forward()}.AtHeight(height);
}

}  // namespace

void UIControl::Awake() {
  Instance() = this;
  SetActive(false);
}

void UIControl::Start() {
  for (UIButton* button : {btnCoin, btnCoinClassic}) button->SetUpEvent([this] { OnShop(); });
  for (UIButton* button : {btnSetting, btnSettingClassic}) button->SetUpEvent([this] { OnSetting(); });
  btnCloseBanner->SetUpEvent([] { OpenDialog<Popup_RemoveAds>().CallStart(); });
  for (UIButton* button : {btnAds, btnAdsClassic}) button->SetUpEvent([this] { OnAds(); });
  for (const Booster& booster : kBoosters) {
    // `booster` refers to an element of the constant table, which outlives the button, so
    // capturing it by reference holds.
    ButtonOf(booster.type).btn->SetUpEvent([this, &booster] { OnBooster(booster.type); });
  }
  // Shows the present amount at once, since the subscription brings news of later changes only.
  OnChangeCoin();
  Module::Event_NoticeCoin().Subscribe(*this, [this] { OnChangeCoin(); });
  CameraFit::Instance()->SetBackground();
  // It is opened again, for good, once the board is built.
  SetActive(false);
}

void UIControl::CallStart() {
  const bool endless = GameControl::Instance()->IsClassicMode;
  OnActive(true);
  for (const Booster& booster : kBoosters) OnShowBooster(booster.type);
  // Sets the bars in place without a slide and stops one that may still run from the last level.
  PlaceBars(kBarInset);
  // OnHide switches the controls off, so a level begun after it would otherwise have dead buttons.
  controls->interactable = true;

  rectMain->SetActive(!endless);
  rectClassic->SetActive(endless);
  // The scores are filled in whenever a classic model exists, whichever layout is showing.
  if (const auto& model = GameManager::Instance()->levelClassicModel) {
    txtScore->SetNumber(model->CurrentScore);
    txtHighScore->SetNumber(model->HighScore);
  }
  // Collected tiles fly to the icon of the layout in use, translated into a point of the world.
  LevelControl::Instance()->SetCollectHexa(
      Behind((endless ? rectIconHexaClassic : rectProcess)->Position(), kCollectHeight));
  if (!endless) return;
  ActiveHighScore(false);
  OnShowHighScore(false);
}

void UIControl::OnActive(bool on) {
  // Showing the interface brings the banner too, but hiding it leaves the banner as it is;
  // HideBanner is a separate step.
  if (on) Kernel::Resolve<AdsManager>()->ShowBanner();
  SetActive(on);
  LevelControl::Instance()->OnActiveHexaRoll(on);
  if (!on) PoolingManager::Instance()->DespawnTutorial();
}

void UIControl::OnHide(Action eventDone) {
  controls->interactable = false;
  // Presses are refused from the start of the slide, while `eventDone` waits for its end, half a
  // second later.
  SlideBars(kBarInset, -kBarAway).OnComplete(std::move(eventDone));
}

void UIControl::OnShow() {
  controls->interactable = true;
  SlideBars(-kBarAway, kBarInset);
}

// A positive inset lies inside the screen for both bars, hence the opposite signs. With -500 the
// top bar goes to 500 and the bottom one to -500, both out of sight. Running tweens are stopped
// first, or they would move the bars away again.
void UIControl::PlaceBars(float inset) {
  KillTweens(*rectTop);
  KillTweens(*rectBot);
  rectTop->SetAnchoredPosition({rectTop->AnchoredPosition().x, -inset});
  rectBot->SetAnchoredPosition({rectBot->AnchoredPosition().x, inset});
}

Tween UIControl::SlideBars(float fromInset, float toInset) {
  // The slide starts from the given inset wherever the bars are now, so calling OnShow while they
  // are in place makes them jump out first.
  PlaceBars(fromInset);
  Animate(*rectBot).AnchoredY(toInset, kSlideSeconds);
  // Both slides last equally long, so the top one's tween can stand for the pair.
  return Animate(*rectTop).AnchoredY(-toInset, kSlideSeconds);
}

void UIControl::DismissDialogs() {
  for (const Ref<Dialog>& dialog : DialogManager::Instance()->ShownDialogs()) {
    // The close action is cleared before the back press, so dismissing a dialog does not set off
    // what was chained to it. Dialogs that are not popups lose that action but stay open.
    dialog->OnlyOneEventClose(nullptr);
    if (auto* popup = dynamic_cast<Popup*>(dialog.Get())) popup->OnBackPressed();
  }
}

void UIControl::ActiveWarning(bool on) { rectWarning->SetActive(on); }

void UIControl::OnChangeCoin() {
  // Both layouts are kept up to date, so switching between them needs no refresh.
  txtCoin->SetNumber(Module::DrCoin());
  txtCoinClassic->SetNumber(Module::DrCoin());
}

float UIControl::GetPosZBooster() const {
  const Node& glove = *boosterButtons[static_cast<int>(BoosterType::Glove)].imgIcon;
  // The bar may be away or in mid-slide, so its distance from the resting inset is taken off the
  // glove's position. The result is the same as with the bar in place. The last component is 0
  // because this is an offset, to be turned and scaled but not moved.
  const Vec3 slide(rectBot->LocalToWorld() * Vec4(0, rectBot->AnchoredPosition().y - kBarInset, 0, 0));
  return Behind(glove.Position() - slide, 0).z;
}

void UIControl::OnAds() { OpenDialog<Popup_Archirment>().CallStart(); }

void UIControl::OnSetting() {
  OpenDialog<Popup_Setting>().CallStart();
  LogShortcut("ingame", "settings");
}

void UIControl::OnShop() {
  OpenDialog<Popup_Shop>().CallStart(/*IsInGame=*/true);
  LogShopOpenedInLevel();
  LogShortcut("ingame", "coin");
}

}  // namespace hexpour
