/*
 * Builds the card that explains the endless mode: one row for each entry of kRules, an icon with
 * its text, and a Play button that hides the dialog.
 */
#include "game/screens/dialogs/popup_rule.h"
#include "game/theme/card.h"

namespace hexpour {
namespace {

struct Rule {
  const char* icon;
  const char* text;
};

constexpr Rule kRules[] = {
    {"tiles", "Stack ten of a colour to collect them. Every tile scores a point."},
    {"infinity", "There is no goal: play on until the board is full."},
    {"trophy", "Beat your best score, and earn coins on the way."},
};

}  // namespace

void BuildView(Popup_Rule& rule) {
  Node& card = theme::Card(rule, {.title = "ENDLESS", .size = {860, 1120}});
  float y = 300;
  for (const auto& [icon, text] : kRules) {
    Node& row = theme::Panel(card, {.at = {0, y}, .size = {720, 196}});
    theme::Icon(row, icon, {.at = {105, 0}, .anchor = theme::kLeft, .size = 150});
    theme::Label(row, "",
                 {.at = {90, 0}, .box = {490, 170}, .size = 46, .text = text, .align = theme::kLeft});
    // Rows are 196 high and 216 apart, which leaves gaps of 20. Their middles fall at 300, 84 and
    // -132; a fourth would land at -348, on top of the Play button.
    y -= 216;
  }
  theme::Button(card, "btnPlay", {.at = {0, -375}, .label = "Play"}).SetUpEvent([&rule] { rule.OnHide(); });
}

}  // namespace hexpour
