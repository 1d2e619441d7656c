#pragma once

#include "sdk/review/review_client.h"

namespace hexpour {

// There is no store behind it, so every request fails and the player is sent to `storePage`, if there is one.
class LocalReview : public ReviewClient {
 public:
  explicit LocalReview(std::string storePage) : storePage_(std::move(storePage)) {}

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override { done(std::nullopt); }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void(bool)> done) override { done(false); }
  std::string StorePage() const override { return storePage_; }

 private:
  std::string storePage_;
};

}  // namespace hexpour
