#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hexpour {

// The store's leave to show its review sheet, good for one launch.
struct ReviewInfo {
  std::string token;
};

// The store's in-app review service. It may answer at once or in a later frame of the same run.
class ReviewClient {
 public:
  virtual ~ReviewClient() = default;

  // An error answers with no information.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool launched)> done) = 0;
  // The address of this application's page in the store. Empty if it has none.
  virtual std::string StorePage() const = 0;
};

}  // namespace hexpour
