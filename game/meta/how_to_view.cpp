#include "game/meta/how_to_view.h"

#include "game/theme/effects.h"

namespace hexpour {
namespace {

struct Step {
  const char *icon, *text;
};

Node& HowTo(Node& card, std::string name, std::initializer_list<Step> steps) {
  Node& panel = theme::Sheet(card, std::move(name));
  float y = 300;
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
               {{"swords", "Win levels to unlock the tiers."},
                {"gift", "Every tier holds a free reward."},
                {"ticket_gold", "The gold pass adds a second one!"}});
}

}  // namespace hexpour
