/*
 * Asks the ads service for a video and reports it to analytics. The reward and its reports wait in
 * a callback, while the events for showing go out right after the request.
 */
#include "game/foundation/rewarded_video.h"

#include "game/foundation/player_events.h"
#include "game/meta/achievements/type_archirment.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {

void PlayRewardedVideo(Object& owner, const RewardedVideo& video, Action reward) {
  // earnedAt is copied into a string because the callback may outlive the text behind the view.
  const auto grant = [owner = Ref(owner), reward = std::move(reward), earnedAt = std::string(video.earnedAt),
                      coins = video.coins] {
    // Without its owner the video pays nothing and is not counted or reported as complete.
    if (!owner) return;
    CountArchirment(TypeArchirment::WatchAdsReward);
    reward();
    if (!earnedAt.empty()) QvnTavirTracking::LogEventEarnVirtualCurrencyUa();
    QvnTavirTracking::LogEventCompleteReward();
    if (!earnedAt.empty()) LogCoinsEarned(coins, earnedAt, "video_rewarded");
  };
  Kernel::Resolve<AdsManager>()->ShowVideoAds(grant, std::string(video.adPlacement));
  QvnTavirTracking::LogEventShowReward();
  QvnTavirTracking::LogEventVideoRewarded("", LevelText(), "", video.placement, video.itemType, video.itemId);
}

}  // namespace hexpour
