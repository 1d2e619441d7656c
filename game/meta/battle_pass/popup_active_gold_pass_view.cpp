/*
 * Lays out the gold pass offer on a card: a swaying ticket on top, two perk rows, a note and the
 * two offer buttons. The buttons are stored in the popup, whose Start gives them their action.
 */
#include <fmt/core.h>

#include "game/meta/battle_pass/battle_pass_model.h"
#include "game/meta/battle_pass/popup_active_gold_pass.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

void AddPerk(Node& card, float y, const char* icon, std::string text) {
  Node& row = theme::Panel(card, {.at = {0, y}, .size = {770, 140}});
  theme::Icon(row, icon, {.at = {-300, 0}, .size = 116});
  theme::Label(
      row, "",
      {.at = {70, 0}, .box = {580, 124}, .size = 46, .text = std::move(text), .align = theme::kLeft});
}

}  // namespace

void BuildView(Popup_ActiveGoldPass& popup) {
  Node& card = theme::Card(popup, {.title = "GOLD PASS", .size = {900, 1240}});
  theme::Rays(card, {0, 305}, 470);
  theme::Sway(theme::Icon(card, "ticket_gold", {.at = {0, 305}, .size = 380}));
  theme::Sparkles(card, "", {.at = {0, 305}, .size = {640, 300}});
  // Both perk texts take their numbers from the constants the pass itself uses, so they follow a
  // change of kPassTiers or kGoldPassGift.
  AddPerk(card, 25, "chest_gold", fmt::format("Gold rewards on all {} tiers", kPassTiers));
  AddPerk(card, -130, "heart_infinite", fmt::format("{} minutes of unlimited lives", kGoldPassGift.minutes));
  theme::Label(card, "",
               {.at = {0, -270},
                .box = {760, 110},
                .size = 40,
                .text = "Lasts all season. Your gold rewards are\nready the next time you open the pass.",
                .color = theme::kSoftInk});
  // At 376 wide and 198 off the middle, the two buttons leave a gap of 20 between them.
  popup.btnGoldPass =
      theme::Button(card, "btnGoldPass",
                    {.at = {-198, -440}, .size = {376, 160}, .face = Face::Gold, .label = "Gold Pass"});
  popup.btnUltimate = theme::Button(
      card, "btnUltimate",
      {.at = {198, -440}, .size = {376, 160}, .face = Face::Violet, .icon = "crown", .label = "Ultimate"});
}

}  // namespace hexpour
