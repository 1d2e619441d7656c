#pragma once

#include "engine/core/signal.h"
#include "sdk/ads/mediation_service.h"

namespace hexpour {

// What screens must keep clear at their bottom edge, in canvas pixels.
inline constexpr float kBannerHeight = 150;

// An advertisement that the game draws itself. It stands between the service that runs it and the view that
// gives it its look, so that neither knows the other.
class AdCard : public Component {
 public:
  static constexpr int kSortingOrder = 2000;

  AdCard(AdFormat format, int serial) : format(format), serial(serial) {}

  const AdFormat format;
  // How many cards came before this one. It picks what the card says.
  const int serial;
  Color background = kClear;

  // Of a full-screen card, every frame until its time is up: the seconds left, and the share that has run.
  Signal<float, float> played;
  Signal<> closeRequested;
};

// Fills in a card's node, which is a canvas. Full-screen cards must move on real time.
using AdCardView = std::function<void(AdCard&)>;

}  // namespace hexpour
