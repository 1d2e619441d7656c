/*
 * Decides when the rating dialog is due and handles its stars. Tapping a star only lights the row
 * up to it; the rate button then closes the dialog, and with four stars or more also records the
 * rating and starts the review.
 */
#include "game/screens/rate/popup_rate.h"

#include "engine/device/preferences.h"
#include "game/foundation/widgets/ui_button.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

constexpr std::string_view kRatedKey = "rate";
constexpr int kLevelsBetweenPrompts = 10;
constexpr int kStarsForReview = 4;

}  // namespace

bool Popup_Rate::IsDueAfter(int completedLevel) {
  const int64_t first = RemoteConfigHelper::GetValueInt(RemoteConfigKey::game_play_level_pass_to_rate);
  return Prefs().GetInt(kRatedKey) == 0 && completedLevel >= first &&
         (completedLevel - first % kLevelsBetweenPrompts) % kLevelsBetweenPrompts == 0;
}

void Popup_Rate::CallStart() {
  OnlyOneEventClose(nullptr);
  btnRate->SetUpEvent([this] { OnRate(); });
  btnStar1->SetUpEvent([this] { OnStar1(); });
  btnStar2->SetUpEvent([this] { OnStar2(); });
  btnStar3->SetUpEvent([this] { OnStar3(); });
  btnStar4->SetUpEvent([this] { OnStar4(); });
  btnStar5->SetUpEvent([this] { OnStar5(); });
}

void Popup_Rate::LightStars(int count) {
  for (int i = 0; i < std::ssize(imgStars); ++i) imgStars[i]->sprite = i < count ? sprOnStar : sprOffStar;
}

void Popup_Rate::OnRate() {
  // Stars light from the left, so a lit fourth star means four or five.
  if (imgStars[kStarsForReview - 1]->sprite == sprOnStar) {
    Prefs().SetInt(kRatedKey, 1);
    // The capture takes the caller's close action before it is replaced, so it still runs, ahead
    // of the review.
    OnlyOneEventClose([this, first = OnCloseComplete] {
      RunIfSet(first);
      RateAndReview();
    });
  }
  OnHide();
}

}  // namespace hexpour
