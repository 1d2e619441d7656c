#pragma once

#include "engine/draw/sprite.h"
#include "game/foundation/dialogs/popup.h"
#include "game/screens/level/boosters.h"

namespace hexpour {

class Image;
class Text;

// A dialog about one booster.
class BoosterPopup : public Popup {
 public:
  BoosterType resource = BoosterType::Hammer;
  Ref<Text> txtTitle, txtDesc;
  Ref<Image> imgIcon;
  // By BoosterType.
  std::vector<Sprite> sprIcons;

 protected:
  void Present(BoosterType type);
};

// Introduces a booster on the level that unlocks it, and gives one.
class Popup_UnlockBooster : public BoosterPopup {
 public:
  void CallStart(BoosterType type);
  void OnBackPressed() override;
};

// The hint beside the board. The booster is armed for as long as it is shown.
class Popup_UseBooster : public BoosterPopup {
 public:
  // `eventUseDone` runs once the booster has acted.
  void CallStart(BoosterType type, Action eventUseDone);
  // Puts the booster away unused.
  void OnHide() override;
  void OnBackPressed() override;
};

// Offers a booster for a video to a player who has neither stock nor coins.
class Popup_WatchAdsBooster : public BoosterPopup {
 public:
  void CallStart(BoosterType Type);
  void OnGet();

  Ref<UIButton> btnGet;
};

void BuildView(Popup_UnlockBooster& popup);
void BuildView(Popup_UseBooster& popup);
void BuildView(Popup_WatchAdsBooster& popup);

}  // namespace hexpour
