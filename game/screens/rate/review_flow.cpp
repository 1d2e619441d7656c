/*
 * Prepares a store review ahead of time, launches it on request and opens the store page when
 * either step fails while the player waits.
 */
#include "game/screens/rate/review_flow.h"

#include <utility>

#include "engine/device/host.h"
#include "sdk/kernel/core/service_locator.h"

namespace hexpour {
namespace {

ReviewClient& Client() { return *ServiceLocator::Resolve<std::shared_ptr<ReviewClient>>(); }

}  // namespace

void ReviewFlow::InitReview(bool force) const {
  const int preparation = ++state_->preparation;
  Client().RequestReviewFlow([*this, force, preparation](std::optional<ReviewInfo> info) {
    // A newer preparation has raised the number, so this late answer is dropped.
    if (preparation != state_->preparation) return;
    state_->_playReviewInfo = info;
    if (force) info ? LaunchReview() : DirectlyOpen();
  });
}

void ReviewFlow::LaunchReview() const {
  // A prepared review is used up by one launch. Without one, a forced preparation comes back here
  // with its result or opens the store page.
  const std::optional<ReviewInfo> info = std::exchange(state_->_playReviewInfo, std::nullopt);
  if (!info) return InitReview(/*force=*/true);
  Client().LaunchReviewFlow(*info, [*this](bool launched) {
    if (!launched) DirectlyOpen();
  });
}

void ReviewFlow::DirectlyOpen() const {
  if (const std::string page = Client().StorePage(); !page.empty()) Device().OpenUrl(page);
}

}  // namespace hexpour
