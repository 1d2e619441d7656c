#pragma once

#include "game/foundation/dialogs/popup.h"
#include "game/theme/widgets.h"

namespace hexpour::theme {

struct CardOptions {
  // On the ribbon, which covers the top 130 pixels of the card. Without a title there is no ribbon.
  std::string title;
  // The frame takes 36 pixels at the sides and 54 at the bottom.
  Vec2 size{860, 1000};
  Vec2 at{0};
  // The name of the control that hides the dialog. Empty for none.
  std::string close = "btnClose";
  // Names the title, for one that changes: see TitleOf.
  std::string titleName;
};

// A framed card that pops in over the dimmed screen. Returns the card, for the dialog's content.
Node& Card(Popup& popup, const CardOptions& options);
Text& TitleOf(const Node& card);

// The player's coins over a dialog's dim, just where a level shows them. Returns the amount's text.
Text& CornerCoins(Popup& popup, std::string name);
// The same, just where the home screen shows them.
Text& HomeCoins(Popup& popup, std::string name);
// The frame alone.
Image& Frame(Node& parent, std::string name, const Place& place);

// Gives a dialog that has no card the stock clips "open", "idle" and "hide": the whole fades while `body`
// pops. A dialog adds its own tracks and events to them through `popup.anim`.
void AnimateAsDialog(Popup& popup, Node& body);

// The "open" clip alone, for a panel that is no dialog. It plays on real time whenever `root` is activated.
Animator& PopIn(Node& root, Node& body);

inline constexpr float kOpenTime = 0.25f;
inline constexpr float kHideTime = 0.15f;

}  // namespace hexpour::theme
