#pragma once

#include <string_view>

#include "engine/core/object.h"

// The interstitials that the game asks for itself: between levels, and as a break in play.
namespace hexpour {

// The first levels have neither interstitials nor the offer of a video after a win.
bool IsPastAdFreeLevels();

// The player has advertisements, one is ready, and the last was at least thirty seconds ago.
bool IsInterstitialAtHand();
// The level-end gate: one is at hand, and the player is past the first levels.
bool IsLevelEndInterstitialDue();

// Where an interstitial is shown, as the ad service and as the game's own event name it.
struct InterstitialPlace {
  std::string_view placement, trackedAs;
};

// `after` runs when it closes, or at once if none is shown.
void ShowGameInterstitial(InterstitialPlace place, Action after);

// For play that goes on behind it: the break counter rests meanwhile and then starts from nothing, and so do
// the thirty seconds.
void ShowInterstitialInPlay(InterstitialPlace place, Action after = nullptr);

void HideBanner();

// Hides the banner and leaves the level for the home screen.
void LeaveForHome();

// What every no-ads offer grants.
void GrantNoAds();

}  // namespace hexpour
