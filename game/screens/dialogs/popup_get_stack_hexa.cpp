/*
 * Fills the dialog for one locked slot and passes the presses of its buttons back to that slot.
 * CallStart keeps the slot in resource, so it has to run before OnCoin or OnAds, which both unlock
 * through it. The dialog then hides at once when the coins were accepted, or from a callback when
 * a video was the price.
 */
#include "game/screens/dialogs/popup_get_stack_hexa.h"

#include "engine/ui/text.h"
#include "game/board/hexa_block.h"
#include "game/foundation/widgets/ui_button.h"

namespace hexpour {
namespace {

const char* DescriptionOf(HexaTypeUnlock lock) {
  switch (lock) {
    case HexaTypeUnlock::LockHexa: return "Unlock Hexa Slot For Collect Hexa";
    case HexaTypeUnlock::LockCoin: return "Unlock Hexa Slot For Buy Coin";
    case HexaTypeUnlock::LockAds: return "Unlock Hexa Slot For Watch Ad";
    default: return "";
  }
}

}  // namespace

void Popup_GetStackHexa::CallStart(HexaBlock& hexa) {
  resource = hexa;
  OnlyOneEventClose(nullptr);
  const HexaData& slot = hexa.GetData();
  // At most one button shows. A LockHexa slot gets neither, only its description.
  btnCoin->SetActive(slot.Type == HexaTypeUnlock::LockCoin);
  btnAds->SetActive(slot.Type == HexaTypeUnlock::LockAds);
  txtCoin->SetNumber(slot.ValueLock);
  txtDesc->SetText(DescriptionOf(slot.Type));
  btnCoin->SetUpEvent([this] { OnCoin(); });
  btnAds->SetUpEvent([this] { OnAds(); });
}

void Popup_GetStackHexa::OnCoin() {
  if (resource->UnlockForCoins()) OnHide();
}

void Popup_GetStackHexa::OnAds() {
  // UnlockForVideo decides when the callback runs, so it carries a Ref to the popup instead of a
  // bare this.
  resource->UnlockForVideo([popup = Ref(this)] { popup->OnHide(); });
}

}  // namespace hexpour
