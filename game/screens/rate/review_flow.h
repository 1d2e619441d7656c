#pragma once

#include <memory>

#include "sdk/review/review_client.h"

namespace hexpour {

// Asks the store for a review, with the store page to fall back on. The client is the ServiceLocator's.
// Copies share one state: the service's callbacks hold one, so the flow outlives the panel that began it.
class ReviewFlow {
 public:
  // Prepares a review, in place of any preparation under way. With `force` the player is waiting for it.
  void InitReview(bool force) const;
  void LaunchReview() const;
  void DirectlyOpen() const;

 private:
  struct State {
    std::optional<ReviewInfo> _playReviewInfo;
    int preparation = 0;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace hexpour
