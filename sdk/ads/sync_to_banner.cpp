/*
 * Once the kernel is loaded, applies the banner's present state to the node and its panel, then
 * follows the manager's show signal.
 */
#include "sdk/ads/sync_to_banner.h"

#include "engine/device/screen.h"
#include "sdk/ads/ads_log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {
namespace {

AdsManager& Ads() { return *Ref(Kernel::Resolve<AdsManager>()); }

}  // namespace

bool SyncToBanner::HaveNotch() { return Screen().SafeArea().Size().y < Screen().Size().y; }

void SyncToBanner::Start() {
  KernelLoadedView::Start();
  UpdateSize();
}

void SyncToBanner::OnKernelLoaded() {
  // The present state is applied first, so the node is right even if no signal follows.
  Check();
  Ads().onBannerShow.Action().Subscribe(*this, [this](bool shown) {
    LogService("SyncToBanner: {}", TrueOrFalse(shown));
    SetActive(shown);
    UpdateSize();
  });
}

void SyncToBanner::UpdateSize() {
  if (!bannerUiBackground) return;
  // Only the height changes: a banner 150 high with addHeight 20 gives a panel of 170 at its old
  // width.
  bannerUiBackground->SetSizeDelta(
      {bannerUiBackground->SizeDelta().x, AdsManager::BannerHeight() + addHeight});
}

void SyncToBanner::SetActive(bool value) {
  GetNode().SetActive(value);
  if (bannerUiBackground) bannerUiBackground->SetActive(value);
}

void SyncToBanner::Check() {
  SetActive(Ads().IsBannerShowing());
  UpdateSize();
}

}  // namespace hexpour
