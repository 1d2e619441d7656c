#include "game/screens/curtains/curtain.h"

#include "engine/ui/canvas.h"

namespace hexpour {
namespace {

constexpr float kLingerTime = 1;
constexpr float kFadeTime = 0.2f;

}  // namespace

void Curtain::CallStart(float time, Action done) {
  CancelPending();
  AlphaOf(*this) = 1;
  SetActive(true);
  imgProcess->fill = 0;
  Animate(*imgProcess).Fill(1, time).SetEase(Ease::Linear);
  eventDone = std::move(done);
  After(time, [this] { LoadEvent(); });
}

void Curtain::LoadEvent() {
  // Scheduled first, so that the curtain lifts even if the work fails.
  Animate().Fade(0, kFadeTime).SetDelay(kLingerTime - kFadeTime).SetEase(Ease::InQuad);
  After(kLingerTime, [this] { HidePopup(); });
  RunIfSet(eventDone);
}

}  // namespace hexpour
