/*
 * Builds the widgets of an advertisement card that shows a game tip, in one of three layouts: a
 * banner strip, a rectangle or a full-screen page. BuildView picks the tip from the card's serial
 * and the layout from its format. Both strips share AddPlate, which docks them to the bottom edge,
 * while the full-screen page adds a countdown and a close button that talk to the card through its
 * events. A second BuildView prepares the backing that lies behind a banner, scaled by the same
 * rule as the strips.
 */
#include "game/screens/kit/ad_card_view.h"

#include <fmt/core.h>

#include "engine/device/screen.h"
#include "engine/time/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/theme/backdrop.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"
#include "sdk/ads/sync_to_banner.h"

namespace hexpour {
namespace {

using namespace theme;

struct Tip {
  const char* icon;
  Face face;
  const char* headline;
  const char* text;
};

// The tips are picked by remainder, so entries can be added or removed freely as long as one is
// left; an empty table would make that a division by zero.
constexpr Tip kTips[] = {
    {"tiles", Face::Violet, "Make it ten!", "Ten tiles of one colour leave the board."},
    {"hammer", Face::Blue, "Smash a stack!", "The Hammer clears a slot in one blow."},
    {"piggy", Face::Green, "Feed the piggy!", "Every win drops coins in the piggy bank."},
    {"glove", Face::Violet, "Move and swap!", "The Glove takes a stack to another slot."},
    {"ice", Face::Blue, "Break the ice!", "Collect next to ice or wood to crack it."},
    {"refresh", Face::Violet, "A fresh tray!", "Refresh deals you three new pieces."},
    {"calendar", Face::Green, "A gift a day!", "Come back daily for new rewards."},
    {"infinity", Face::Blue, "Pour for ever!", "Chase a high score in the endless mode."},
};

// Over the board and under the interface, so that the banner's backing never hides a control.
constexpr int kBackingOrder = 5;
// Over the interface and its dialogs, and under the curtains.
constexpr int kStripOrder = 12;

// A strip at the bottom is never higher than the game's own canvas would make it.
void FitAsStrip(Canvas& canvas) {
  // Each ratio is screen size over reference size. Ratios of 0.5 and 0.6 mean a relatively narrow
  // screen and give 0; ratios of 0.9 and 0.6 mean a relatively wide one and give 0.5.
  const Vec2 ratio = Screen().Size() / Canvas::kReferenceSize;
  canvas.SetMatchWidthOrHeight(ratio.x < ratio.y ? 0 : 0.5f);
}

void AddMark(Node& parent, const std::string& text, const Place& place) {
  // A radius of half the height rounds the ends fully: a mark 54 high gets 27.
  Node& mark = Panel(parent, {.at = place.at,
                              .anchor = place.anchor,
                              .size = place.size,
                              .color = kGold,
                              .radius = place.size.y / 2,
                              .outlined = true});
  Label(mark, "", {.at = {0, 2}, .size = 36, .text = text});
}

// The tip's icon, swaying in the light.
void AddPicture(Node& parent, const Tip& tip, Vec2 at, float size) {
  Rays(parent, at, size * 1.75f);
  Sway(Icon(parent, tip.icon, {.at = at, .size = size}));
}

// Stands on the bottom edge, slides up from it, and takes the presses.
Node& AddPlate(AdCard& card, const Tip& tip, Vec2 size) {
  Canvas& canvas = *card.GetNode().Get<Canvas>();
  canvas.sortingOrder = kStripOrder;
  FitAsStrip(canvas);
  // The plate starts wholly below the screen edge and rises by its own height. For the rectangle,
  // 650 high, the centre goes from -325 to 325, which leaves its lower side on the edge.
  Node& base = Box(card, "", {.at = {0, -size.y / 2}, .anchor = kBottom, .size = size});
  auto& background = base.Add<Image>();
  background.color = card.background;
  background.presses = Presses::Takes;
  // Real time lets the slide finish even while the game's own time stands still.
  card.Animate(base).AnchoredY(size.y / 2, kOpenTime).OnRealTime();
  // The coloured panel is 16 smaller both ways, so a rim of 8 in the card's background colour
  // shows around it.
  return Panel(base, {.size = size - Vec2(16), .color = ColorsOf(tip.face).fill, .outlined = true});
}

void BuildBanner(AdCard& card, const Tip& tip) {
  Node& plate = AddPlate(card, tip, {Canvas::kReferenceSize.x, kBannerHeight});
  Node& disc = Panel(plate, {.at = {-440, 0}, .size = {140, 106}, .color = kCream, .radius = 26});
  Sway(Icon(disc, tip.icon, {.size = 96}));
  const Color outline = ColorsOf(tip.face).outline;
  Title(plate, "",
        {.at = {30, 28},
         .box = {750, 0},
         .size = 50,
         .text = tip.headline,
         .align = kLeft,
         .outline = outline});
  Title(plate, "",
        {.at = {30, -27}, .box = {750, 0}, .size = 38, .text = tip.text, .align = kLeft, .outline = outline});
  AddMark(plate, "Ad", {.at = {-68, -42}, .anchor = kTopRight, .size = {96, 54}});
}

void BuildRectangle(AdCard& card, const Tip& tip) {
  Node& plate = AddPlate(card, tip, {780, 650});
  Node& paper = Panel(plate, {.at = {0, -60}, .size = {710, 460}, .color = kCream, .radius = 26});
  // The mask keeps the rays on the paper. They measure 230 * 1.75 = 402.5 around a centre at 65,
  // so they reach about 266 upwards, while the paper ends at 230.
  paper.Add<RectMask>();
  AddPicture(paper, tip, {0, 65}, 230);
  Label(paper, "", {.at = {0, -150}, .box = {560, 120}, .size = 46, .text = tip.text});
  Title(plate, "", {.at = {0, 240}, .size = 68, .text = tip.headline, .outline = ColorsOf(tip.face).outline});
  AddMark(plate, "Ad", {.at = {-74, -50}, .anchor = kTopRight, .size = {96, 54}});
}

void AddCountdown(AdCard& card, Node& parent, Vec2 at) {
  const bool pays = card.format == AdFormat::rewarded;
  Image& bar = Bar(parent, "imgProgress", {.at = at, .width = 680, .face = pays ? Face::Gold : Face::Green});
  Image& icon = Icon(parent, pays ? "gift" : "clock", {.at = at + Vec2(345, 4), .size = 130});
  Text& caption = Title(parent, "txtCountdown", {.at = at + Vec2(0, -100), .size = 56});
  // `pays` is a local value and has to be copied, since the handler outlives this function. The
  // rest are references to the card and to widgets built under it, and the subscription is tied to
  // the card.
  card.played.Subscribe(card, [&, pays](float left, float share) {
    bar.fill = share;
    if (left > 0) {
      // Rounding up keeps a zero off the caption while time is left: 2.1 seconds read as 3, and
      // 0.2 as 1.
      return caption.SetText(fmt::format("{} in {}", pays ? "Reward" : "Ends", std::ceil(left)));
    }
    caption.SetText(pays ? "Reward earned!" : "Thanks for watching!");
    icon.sprite = IconSprite("check");
    // The icon has just become a tick; it is shrunk first so that the animation has something to
    // grow from, up to full size.
    icon.GetNode().SetLocalScale(0.3f);
    card.Animate(icon).Scale(1, 0.35f).SetEase(Ease::OutBack).OnRealTime();
  });
}

// A plain button: the game's own would report the press as one of the game's.
void AddClose(AdCard& card, Vec2 at) {
  Node& node = Box(card, "btnClose", {.at = at, .anchor = kTopRight, .size = {112, 118}});
  SkinAsButton(node.Add<Image>(), Face::Red);
  Icon(node, "close", {.at = {0, 6}, .size = 72});
  // The press merely raises a request. Whether and when the card closes is up to whoever listens
  // to closeRequested.
  node.Add<hexpour::Button>().onClick.Subscribe(card, [&card] { card.closeRequested.Raise(); });
}

void BuildFullScreen(AdCard& card, const Tip& tip) {
  const FaceColors colors = ColorsOf(tip.face);
  Node& page = Sheet(card);
  Backdrop::AddTo(page).mat = {.light = colors.fill, .dark = colors.outline};

  Node& body = Box(page, "");
  Box(body, "", {.at = {0, 590}, .size = {640, 280}}).Add<Image>("logo").preserveAspect = true;
  Node& frame = Frame(body, "", {.at = {0, -60}, .size = {860, 880}});
  AddPicture(frame, tip, {0, 60}, 360);
  Ribbon(frame, "", tip.headline, {.at = {0, -20}, .anchor = kTop, .size = {920, 200}});
  Label(frame, "", {.at = {0, -275}, .box = {640, 150}, .size = 58, .text = tip.text});
  AddCountdown(card, body, {-20, -610});
  PopIn(page, body);

  // The display's inset is divided by the canvas scale to turn screen pixels into canvas units. An
  // inset of 90 at a scale of 1.5 gives 60, which moves the close button from -95 to -155
  // vertically and leaves its horizontal place alone.
  const Vec2 inset(0, Screen().GetDisplay().topInset / card.GetNode().Get<Canvas>()->ScaleFactor());
  // The mark and the close button hang from the card itself and come after the page, so they lie
  // over it and take no part in the pop-in of the body.
  AddMark(card, "Advertisement", {.at = Vec2(190, -95) - inset, .anchor = kTopLeft, .size = {300, 66}});
  AddClose(card, Vec2(-95) - inset);
}

}  // namespace

void BuildView(AdCard& card) {
  // The remainder walks through the tips in turn and then starts over: with eight of them, serial
  // 10 takes index 2, the piggy bank.
  const Tip& tip = kTips[card.serial % std::size(kTips)];
  if (card.format == AdFormat::banner) BuildBanner(card, tip);
  if (card.format == AdFormat::mrec) BuildRectangle(card, tip);
  if (IsFullScreen(card.format)) BuildFullScreen(card, tip);
  // This has to come last, because it reaches just the animators that exist by now. It keeps the
  // swaying icons moving while the game's time is stopped.
  for (Animator* animator : card.GetNode().GetInChildren<Animator>(true)) animator->realTime = true;
}

void BuildView(SyncToBanner& sync) {
  FitAsStrip(sync.GetNode().Add<Canvas>(kBackingOrder));
  Node& backing = sync.GetNode().AddChild();
  // The backing spans the full width and, with its pivot at the bottom, grows upwards from the
  // edge. Its height is not set here; the component gets the node through bannerUiBackground.
  backing.SetAnchors(kBottomLeft, kBottomRight);
  backing.SetPivot(kBottom);
  backing.Add<Image>().color = kNavy;
  sync.bannerUiBackground = backing;
}

}  // namespace hexpour
