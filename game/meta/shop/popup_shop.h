#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/meta/shop/shop_offers.h"

namespace hexpour {

class Text;
class UIHeart;
class UIScroll;

// Bundles on a carousel, and coin packs below it. At home it is a tab; in a level it holds the play.
class Popup_Shop : public Popup {
 public:
  void CallStart(bool IsInGame);
  bool IsInGame() const { return _IsInGame; }

  // Each stops the carousel on that bundle.
  void OnMoveScrollNoAdsBundle() { StopOnPage(0); }
  void OnMoveScrollRefillLivesBundle() { StopOnPage(1); }
  void OnMoveScrollPlayOnBundle() { StopOnPage(2); }
  // For a dialog that had to close for the shop: `back` brings it again when the shop closes. The end of a
  // level drops it, as it drops every close action.
  void ReturnTo(Action back) { OnlyOneEventClose(std::move(back)); }

  Ref<Text> txtCoin;
  Ref<UIButton> btnNoAds, btn150Coin, btn700Coin, btn1800Coin, btn4000Coin, btn7000Coin, btn15000Coin;
  Ref<UIButton> btnPlayOnBundle, btnLivesRefillBundle, btnNoAdsBundle;
  Ref<UIScroll> scroll;
  Ref<Node> trfBtnX;
  // Stands in for btnNoAds once it has been taken.
  Ref<Node> trfAdsRemoved;
  Ref<UIHeart> heart;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Take(const ShopOffer& offer);
  void ShowHoldings();
  void StopOnPage(int page);

  bool _IsInGame = false;
};

struct CoinPack {
  int coins;
  Ref<UIButton> Popup_Shop::*button;
};

// From the smallest up.
inline constexpr CoinPack kCoinPacks[] = {
    {150, &Popup_Shop::btn150Coin},   {700, &Popup_Shop::btn700Coin},   {1800, &Popup_Shop::btn1800Coin},
    {4000, &Popup_Shop::btn4000Coin}, {7000, &Popup_Shop::btn7000Coin}, {15000, &Popup_Shop::btn15000Coin},
};

void BuildView(Popup_Shop& shop);

}  // namespace hexpour
