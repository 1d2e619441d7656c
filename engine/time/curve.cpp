/*
 * Bends linear progress into an easing shape, with both ends pinned before any formula runs.
 */
#include "engine/time/curve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace hexpour {

float Eased(Ease ease, float t) {
  // Written as a negation so that NaN gives 0 too.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::OutCirc: return glm::circularEaseOut(t);
    // The back curves leave the range 0 to 1 on the way, so values may briefly overshoot their
    // keys.
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
  }
  return t;
}

}  // namespace hexpour
