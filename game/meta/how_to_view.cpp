/*
 * Draws the instructions for the two events. WinStreakHowTo and BattlePassHowTo supply pictures
 * and texts to HowTo, which stacks them as rows on a sheet. HowToCard wraps either one in a dimmed
 * panel with a ribbon and a button.
 */
#include "game/meta/how_to_view.h"

#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

struct Step {
  const char *icon, *text;
};

Node& HowTo(Node& card, std::string name, std::initializer_list<Step> steps) {
  Node& panel = theme::Sheet(card, std::move(name));
  float y = 300;
  // Rows are 210 high and 232 apart, so three of them lie at 300, 68 and -164. The last ends at
  // -269, above the button at -400; a fourth would run into it.
  for (const auto& [icon, text] : steps) {
    Node& row = theme::Panel(panel, {.at = {0, y}, .size = {740, 210}});
    theme::Sway(theme::Icon(row, icon, {.at = {-255, 0}, .size = 170}), 4);
    theme::Label(row, "",
                 {.at = {100, 0}, .box = {490, 180}, .size = 50, .text = text, .align = theme::kLeft});
    y -= 232;
  }
  return panel;
}

}  // namespace

Node& WinStreakHowTo(Node& card, std::string name) {
  return HowTo(card, std::move(name),
               {{"tower/window_lit", "Every level you win lights a window."},
                {"chest_ready", "Every third win reaches a chest."},
                {"heart_broken", "Give up a lost level and you start again!"}});
}

Node& BattlePassHowTo(Node& card, std::string name) {
  return HowTo(card, std::move(name),
               {{"achievement/complete_level", "Win levels to reach new tiers."},
                {"ticket", "Every tier holds a free reward."},
                {"ticket_gold", "The Gold Pass adds a richer one!"}});
}

// A parameter of function type becomes a pointer, so `steps` takes any builder with the same
// signature, such as BattlePassHowTo.
UIButton& HowToCard(Node& panel, decltype(WinStreakHowTo) steps) {
  theme::Dim(panel).color.a = 0.65f;
  Node& card = theme::Frame(panel, "", {.size = kHowToCard});
  theme::Ribbon(card, "", "HOW TO PLAY", {.at = {0, -20}, .anchor = theme::kTop, .size = {950, 200}});
  steps(card, "");
  theme::PopIn(panel, card);
  return theme::Button(card, "btnCloseTut", {.at = kHowToButtonAt, .label = "Got it!"});
}

}  // namespace hexpour
