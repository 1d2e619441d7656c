/*
 * Builds the shop screen as three shelves between an awning and a free strip at the foot. The
 * bundles and the coin packs are driven by tables that pair an offer with the shop member to
 * receive its button, so the same tables serve to build the buttons and later to attach the coin
 * flights. The flights come after the shelves and the awning, since they need the finished buttons
 * and the coin counter. Pressing a button pays through the shop's own code; here it only gains its
 * looks and its flying coins.
 */
#include <fmt/core.h>

#include "game/foundation/widgets/ui_scroll.h"
#include "game/meta/reward/reward_view.h"
#include "game/meta/shop/popup_shop.h"
#include "game/screens/widgets/flying_coins.h"
#include "game/screens/widgets/ui_heart.h"
#include "game/theme/backdrop.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr float kAwningHeight = 250;
// Left free for the tab bar, or for the banner.
constexpr float kFootHeight = 205;
constexpr float kTopRow = -88;
constexpr float kShelfWidth = 920;
constexpr Vec2 kPageSize{kShelfWidth, 390};
constexpr Vec2 kPackSize{294, 296};

// One bundle on the carousel. The offer is held by reference and must outlive the page, as the
// constants in the offers header do. The member pointer says which field of the shop gets the
// button.
struct Page {
  const ShopOffer& offer;
  Ref<UIButton> Popup_Shop::*button;
  const char* name;
  const char* title;
  const char* icon;
  // On the picture, for what the row of prizes does not tell.
  const char* tag;
  Face face;
};

// The order is the page number: the shop's shortcuts stop on 0 for no ads, 1 for lives and 2 for
// playing on, so the two must change together.
constexpr Page kPages[] = {
    {kNoAdsBundle, &Popup_Shop::btnNoAdsBundle, "btnNoAdsBundle", "No Ads Bundle", "no_ads", "No ads, ever",
     Face::Violet},
    {kLivesRefillBundle, &Popup_Shop::btnLivesRefillBundle, "btnLivesRefillBundle", "Lives Refill Bundle",
     "heart", "Full lives", Face::Blue},
    {kPlayOnBundle, &Popup_Shop::btnPlayOnBundle, "btnPlayOnBundle", "Play On Bundle", "bundle", "Keep going",
     Face::Red},
};

Image& AddPlate(Node& parent, Face face, const theme::Place& place) {
  auto& plate =
      theme::Box(parent, "", place).Add<Image>(fmt::format("shop/plate_{}", theme::ColorsOf(face).name));
  // Fixes a border of 56 on each side, so the corners keep their shape when the plate is stretched
  // to sizes as different as a page and a coin card.
  plate.border = {56, 56, 56, 56};
  return plate;
}

void AddAwning(Popup_Shop& shop) {
  constexpr int kPieces = 5;
  for (int i = 0; i < kPieces; ++i) {
    Node& piece = theme::Box(shop, "").Add<Image>("shop/awning");
    // Each piece is tied to a fifth of the screen's width, so the awning spans any screen. Piece 1
    // runs from 0.2 to 0.4.
    piece.SetAnchors({static_cast<float>(i) / kPieces, 1}, {static_cast<float>(i + 1) / kPieces, 1});
    // One unit of overlap on either side hides the seams between pieces.
    piece.SetOffsets({-1, -kAwningHeight}, {1, 0});
  }
  theme::Title(
      shop, "",
      {.at = {108, kTopRow}, .anchor = theme::kTopLeft, .size = 70, .text = "Shop", .color = theme::kGold});
  shop.heart = UIHeart::AddTo(shop, {.at = {-100, kTopRow}, .anchor = theme::kTop});
  shop.txtCoin =
      theme::Counter(shop, "txtCoin", {.at = {215, kTopRow}, .anchor = theme::kTop, .size = {250, 80}});
  shop.SetCloseControl(theme::CloseButton(shop, "btnClose", {-76, kTopRow}));
  // Read back from the shop, so it must follow the call that sets the close control. CallStart
  // shows or hides this node.
  shop.trfBtnX = shop.closeControl->GetNode();
}

Node& AddPage(Popup_Shop& shop, Node& strip, const Page& page) {
  Image& plate = AddPlate(strip, page.face, {.size = kPageSize});
  plate.presses = Presses::Takes;
  theme::Shine(plate);
  const Color outline = theme::ColorsOf(page.face).outline;

  // The centre for the rays, the icon and the sparkles; the tag shares its x.
  const Vec2 picture{-290, 42};
  theme::Rays(plate, picture, 300, kWhite.WithAlpha(0.7f));
  theme::Sway(theme::Icon(plate, page.icon, {.at = picture, .size = 220}));
  theme::Sparkles(plate, "", {.at = picture, .size = Vec2(240)});
  theme::Title(plate, "",
               {.at = {picture.x, -112}, .box = {280, 0}, .size = 48, .text = page.tag, .outline = outline});
  theme::Title(plate, "",
               {.at = {140, 136}, .box = {560, 0}, .size = 62, .text = page.title, .outline = outline});

  Node& row = theme::Panel(plate, {.at = {140, 18}, .size = {570, 146}, .color = theme::kCream});
  // Four kinds of prize need 4 * 121 = 484 units, so the icons of these bundles keep their full
  // 108 inside the 540.
  RewardItems(row, page.offer.reward, {.width = 540, .iconSize = 108});
  shop.*page.button =
      theme::Button(plate, page.name, {.at = {140, -114}, .size = {340, 104}, .label = "Take"});
  return plate;
}

void AddCarousel(Popup_Shop& shop, Node& shelf) {
  Node& window = theme::Box(shelf, "");
  // Anchored from edge to edge with no extra width, the window is as wide as the shelf, and its
  // mask cuts off the pages beside the current one.
  window.SetAnchors(theme::kLeft, theme::kRight);
  window.SetSizeDelta({0, kPageSize.y});
  window.Add<RectMask>();
  Node& strip = theme::Box(window, "scroll", {.size = kPageSize});
  strip.Add<CanvasGroup>();
  auto& scroll = strip.Add<UIScroll>();
  scroll.SetCanvas(*shelf.GetInParent<Canvas>());
  // Three dots at a step of 44 stand at -44, 0 and 44. Another page would need a new start to keep
  // them centred.
  float x = -44;
  for (const Page& page : kPages) {
    // Pages and dots are added in the same pass, so a page and its dot share an index.
    scroll.contents.push_back(AddPage(shop, strip, page));
    Node& socket =
        theme::Icon(shelf, "skin/disc", {.at = {x, -kPageSize.y / 2 - 22}, .size = 24, .color = theme::kInk});
    // The gold dot is larger than the dark socket below it and covers it when shown. Only the gold
    // one is given to the scroll.
    scroll.rectDots.push_back(theme::Capsule(socket, "", Face::Gold, {.size = Vec2(32)}).GetNode());
    x += 44;
  }
  shop.scroll = scroll;
}

void AddNoAds(Popup_Shop& shop, Node& shelf) {
  Node& plate = AddPlate(shelf, Face::Gold, {.size = {kShelfWidth, 150}});
  theme::Icon(plate, "no_ads", {.at = {-370, 6}, .size = 110});
  theme::Title(plate, "",
               {.at = {-100, 8},
                .box = {390, 0},
                .size = 62,
                .text = "Remove Ads",
                .align = theme::kLeft,
                .outline = theme::ColorsOf(Face::Gold).outline});
  // The button and the tick share one place, and ShowHoldings shows exactly one of them.
  const Vec2 at{305, 5};
  shop.btnNoAds = theme::Button(plate, "btnNoAds", {.at = at, .size = {250, 100}, .label = "Take"});
  shop.trfAdsRemoved =
      theme::Icon(plate, "check", {.at = at, .size = 104, .name = "trfAdsRemoved"}).GetNode();
  theme::PopIn(*shop.trfAdsRemoved, *shop.trfAdsRemoved);
}

// The whole card is the button.
void AddCoinPacks(Popup_Shop& shop, Node& shelf) {
  constexpr int kColumns = 3;
  // The outer columns touch the shelf's edges: (920 - 294) / 2 = 313 across. The step down is 296
  // + 16 = 312, negative because y points up.
  const Vec2 step{(kShelfWidth - kPackSize.x) / (kColumns - 1), -kPackSize.y - 16};
  for (int i = 0; const auto& [coins, button] : kCoinPacks) {
    // Counts from the middle of a grid of three by two. Pack 0 is at (-1, -0.5), which gives
    // (-313, 156), and pack 4 at (0, 0.5), which gives (0, -156).
    const Vec2 cell(i % kColumns - 1, i / kColumns - 0.5f);
    UIButton& card =
        theme::BareButton(shelf, fmt::format("btn{}Coin", coins), {.at = cell * step, .size = kPackSize});
    AddPlate(card, Face::Blue, {.size = kPackSize});
    Node& inset =
        theme::Panel(card, {.at = {0, 44}, .size = {254, 170}, .color = theme::kCream, .radius = 30});
    theme::Icon(inset, "fx/glow", {.size = 210, .color = theme::kGold});
    // The pictures are numbered from 1, and this increment is also what moves the loop on, so the
    // cell has to be worked out before it.
    theme::Icon(inset, fmt::format("coins_{}", ++i), {.at = {0, 26}, .size = 140});
    theme::Title(inset, "", {.at = {0, -54}, .size = 54, .text = std::to_string(coins)});
    // Only looks like a button. It ignores presses so that they reach the card beneath.
    theme::ButtonFace(card, "", {.at = {0, -86}, .size = {230, 84}, .label = "Take"}).Get<Image>()->presses =
        Presses::Ignores;
    shop.*button = card;
  }
}

// Coins fly to the counter from whichever offer was taken.
void AddCoinFlights(Popup_Shop& shop) {
  Node& counter = theme::IconOf(*shop.txtCoin);
  FlyingCoins& coins = FlyingCoins::AddTo(shop, counter, theme::Burst(counter, "", {0, 0}, 110));
  const auto flyFrom = [&coins](UIButton* button) {
    // The button pointer is captured by value, since it is a parameter that ends with this call,
    // while the coins object belongs to the shop.
    button->ClickEvent.Subscribe(coins, [&coins, button] {
      coins.trfIconCoin = button->GetNode();
      coins.Play();
    });
  };
  // The plain removal of ads is left out because it pays no coins.
  for (const Page& page : kPages) flyFrom(shop.*page.button);
  for (const CoinPack& pack : kCoinPacks) flyFrom(shop.*pack.button);
}

}  // namespace

void BuildView(Popup_Shop& shop) {
  shop.GetNode().Stretch();
  theme::Backdrop::AddTo(shop);
  Node& body = theme::Sheet(shop);
  // Keeps the shelves between the foot strip and the awning, whatever the screen's height.
  body.SetOffsets({0, kFootHeight}, {0, -kAwningHeight});

  // The shelves move apart on a taller screen.
  const auto addShelf = [&body](float y, float spread) -> Node& {
    // The anchor is a share of the body's height, and `y` a fixed distance from it. If the body
    // grows by 100, the carousel moves 20 up from the middle, the ads shelf 5 up and the packs 10
    // down.
    return theme::Box(body, "",
                      {.at = {0, y}, .anchor = {0.5f, 0.5f + spread}, .size = {kShelfWidth + 40, 0}});
  };
  AddCarousel(shop, addShelf(163, 0.2f));
  AddNoAds(shop, addShelf(34, 0.05f));
  AddCoinPacks(shop, addShelf(-175, -0.1f));
  // Added after the shelves, so it is drawn over them.
  AddAwning(shop);
  AddCoinFlights(shop);
  theme::AnimateAsDialog(shop, body);
}

}  // namespace hexpour
