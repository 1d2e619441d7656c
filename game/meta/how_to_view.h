#pragma once

#include "game/theme/widgets.h"

// How each event is played, in three pictured steps.
namespace hexpour {

// Of the card that one of them fills, with room for a ribbon above and a button below.
inline constexpr Vec2 kHowToCard{880, 1120};
inline constexpr Vec2 kHowToButtonAt{0, -400};

Node& WinStreakHowTo(Node& card, std::string name);
Node& BattlePassHowTo(Node& card, std::string name);

// Fills `panel` with the card that an event shows over its own screen. Returns the button that dismisses it.
UIButton& HowToCard(Node& panel, decltype(WinStreakHowTo) steps);

}  // namespace hexpour
