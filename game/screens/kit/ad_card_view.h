#pragma once

#include "sdk/ads/ad_card.h"

namespace hexpour {

// Draws a tip about the game in the card's format, marked as an advertisement.
void BuildView(AdCard& card);

}  // namespace hexpour
