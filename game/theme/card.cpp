#include "game/theme/card.h"

#include "engine/ui/canvas.h"

namespace hexpour::theme {
namespace {

Clip& AddOpenClip(Animator& animator, Node& body) {
  Node& root = animator;
  if (!root.Get<CanvasGroup>()) root.Add<CanvasGroup>();
  return animator.AddClip("open", kOpenTime)
      .Alpha(root, {{0, 0}, {kOpenTime / 2, 1}})
      .Scale(body, {{0, 0.7f}, {kOpenTime, 1, Ease::OutBack}});
}

Curve HideFade() { return {{0, 1}, {kHideTime, 0, Ease::InQuad}}; }

// A dialog's coins cover the screen's own, in the same place and the same look, so that they do not change as
// the dialog opens. They stand in front of its fade until it hides, and leave with it.
Text& CoinsOverScreen(Popup& popup, std::string name, CounterOptions options) {
  options.plus = true;
  Text& coins = Counter(popup, std::move(name), options);
  Node& plate = *coins.GetNode().Parent();
  CanvasGroup& group = plate.Add<CanvasGroup>();
  group.ignoreParentGroups = true;
  popup.anim->GetClip("open").Alpha(plate, 1.0f);
  popup.anim->GetClip("hide").Alpha(plate, HideFade());
  return coins;
}

}  // namespace

Node& Card(Popup& popup, const CardOptions& options) {
  popup.GetNode().Stretch();
  Dim(popup);
  Node& card = Frame(popup, "", {.at = options.at, .size = options.size});
  if (!options.title.empty() || !options.titleName.empty()) {
    const float width = std::min(options.size.x - (options.close.empty() ? -80 : 150), 950.0f);
    Ribbon(card, options.titleName, options.title, {.at = {0, -20}, .anchor = kTop, .size = {width, 200}});
  }
  // On a wide card the close button moves in, to stay on the narrowest screen.
  const float closeX = std::min(-22.0f, 412 - options.size.x / 2);
  if (!options.close.empty()) popup.SetCloseControl(CloseButton(card, options.close, {closeX, -26}));
  AnimateAsDialog(popup, card);
  return card;
}

Text& CornerCoins(Popup& popup, std::string name) {
  return CoinsOverScreen(popup, std::move(name), {.at = {172, -95}, .anchor = kTopLeft, .size = {256, 76}});
}

Text& HomeCoins(Popup& popup, std::string name) {
  return CoinsOverScreen(popup, std::move(name), {.at = {203, -95}, .anchor = kTop, .size = {262, 80}});
}

Text& TitleOf(const Node& card) { return LabelOf(card); }

Image& Frame(Node& parent, std::string name, const Place& place) {
  auto& frame = Box(parent, std::move(name), place).Add<Image>("skin/card");
  frame.border = {120, 120, 120, 120};
  frame.presses = Presses::Takes;
  return frame;
}

void AnimateAsDialog(Popup& popup, Node& body) {
  Animator& anim = popup.GetNode().Add<Animator>();
  popup.anim = anim;
  AddOpenClip(anim, body).Then("idle");
  anim.AddClip("idle", 1).Alpha(popup, 1.0f).Scale(body, 1.0f).Loop().On("OnHide", "hide");
  anim.AddClip("hide", kHideTime)
      .Alpha(popup, HideFade())
      .Scale(body, {{0, 1}, {kHideTime, 0.8f, Ease::InBack}})
      .Event(kHideTime, [&popup] { popup.OnBackPressed(); });
}

Animator& PopIn(Node& root, Node& body) {
  auto& animator = root.Add<Animator>();
  animator.realTime = true;
  AddOpenClip(animator, body);
  return animator;
}

}  // namespace hexpour::theme
