/*
 * Gates interstitials by level, ownership, readiness and elapsed time, then passes them to the ads
 * manager and logs the request. The gap is measured from GameControl's TimeGapInter, which
 * ShowInterstitialInPlay renews itself; callers of ShowGameInterstitial must renew it in their own
 * callback.
 */
#include "game/screens/interstitials.h"

#include "game/board/game_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/player_events.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"
#include "sdk/kernel/remote/remote_config_helper.h"

namespace hexpour {
namespace {

constexpr int kInterstitialGap = 30;

AdsManager& Ads() { return *Ref(Kernel::Resolve<AdsManager>()); }

}  // namespace

bool IsPastAdFreeLevels() {
  // The comparison is strict: with a remote value of 5, level 5 still gives false and level 6 is
  // the first to give true.
  return RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_interstitial) <
         GameConfig::Data().LevelNumber();
}

bool IsInterstitialAtHand() {
  return !GameConfig::Data().RemoveAds && Ads().IsInterstitialAdsReady() &&
         Module::GetTimeTotalSecond(GameControl::Instance()->TimeGapInter, Module::UtcNow()) >=
             kInterstitialGap;
}

bool IsLevelEndInterstitialDue() { return IsPastAdFreeLevels() && IsInterstitialAtHand(); }

void ShowGameInterstitial(InterstitialPlace place, Action after) {
  TavirLogShowInterstitial log;
  log.placement = place.placement;
  Ads().ShowInterstitial(std::move(log), /*isOnFocus=*/false, /*conditionLevel=*/false, std::move(after));
  QvnTavirTracking::LogEventShowInterstitial("", LevelText(), "", place.trackedAs);
}

void ShowInterstitialInPlay(InterstitialPlace place, Action after) {
  GameControl::Instance()->ResetBreakAd();
  // The counter and the time are restarted before `after` runs, so an action that asks for another
  // interstitial already meets the new thirty-second gap.
  ShowGameInterstitial(place, [after = std::move(after)] {
    GameControl& game = *GameControl::Instance();
    game.isCountBreakAd = true;
    game.CountBreakAd = 0;
    game.TimeGapInter = Module::UtcNow();
    RunIfSet(after);
  });
}

void HideBanner() { Ads().HideBanner(); }

void LeaveForHome() {
  HideBanner();
  GameControl::Instance()->QuitGame();
}

void GrantNoAds() {
  GameConfig::Data().RemoveAds = true;
  Ads().EnableNoAds();
  GameManager::Instance()->SaveSoon();
}

}  // namespace hexpour
