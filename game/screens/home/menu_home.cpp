/*
 * Moves the player between the three tabs at the foot of the home screen. Each handler closes the
 * open dialogs, opens its page if it has one, and leaves Select to mark the tab. The shop and the
 * ranked handler return early while their page is showing, so a second press does not reopen it.
 */
#include "game/screens/home/menu_home.h"

#include "game/foundation/dialogs/dialog_manager.h"
#include "game/meta/league/popup_ranked.h"
#include "game/meta/shop/popup_shop.h"

namespace hexpour {

void MenuHome::Awake() {
  Instance() = this;
  SetActive(false);
  btnShop->SetUpEvent([this] { ShowShop(); });
  btnHome->SetUpEvent([this] { ShowHome(); });
  btnRanked->SetUpEvent([this] { ShowRanked(); });
}

void MenuHome::CallStart() {
  Select(*imgHome);
  DialogManager::Instance()->SetCanvasRanked(false);
}

void MenuHome::ShowHome() {
  DialogManager::Instance()->CloseAllDialog();
  CallStart();
}

void MenuHome::ShowShop() {
  DialogManager& dialogs = *DialogManager::Instance();
  if (const auto shop = dialogs.GetDialog<Popup_Shop>(); shop && shop->ActiveSelf()) return;
  dialogs.SetCanvasRanked(false);
  dialogs.CloseAllDialog();
  OpenDialog<Popup_Shop>().CallStart(/*IsInGame=*/false);
  Select(*imgShop);
}

void MenuHome::ShowRanked() {
  DialogManager& dialogs = *DialogManager::Instance();
  if (const Ref<Popup_Ranked> ranked = dialogs.GetDialog<Popup_Ranked>(); ranked && ranked->ActiveSelf())
    return;
  dialogs.SetCanvasRanked(true);
  dialogs.CloseAllDialog();
  OpenDialog<Popup_Ranked>().CallStart();
  Select(*imgRanked);
}

void MenuHome::Select(const Image& chosen) {
  for (const auto& [image, anim] :
       {std::pair{imgShop, animShop}, {imgHome, animHome}, {imgRanked, animRanked}}) {
    // Compares addresses, so the argument must be one of these three images; a copy would switch
    // every tab off.
    image->SetEnabled(image == &chosen);
    const std::string_view clip = image->Enabled() ? "on" : "hide";
    // A tab that keeps its state does not replay its movement.
    if (anim->CurrentClip() != clip) anim->Play(clip);
  }
}

}  // namespace hexpour
