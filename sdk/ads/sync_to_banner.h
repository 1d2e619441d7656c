#pragma once

#include "sdk/kernel/core/kernel_loaded_view.h"

namespace hexpour {

// Keeps a panel under the banner: as high as the banner, and shown only while it is.
class SyncToBanner : public KernelLoadedView {
 public:
  static bool HaveNotch();

  float AddHeight() const { return addHeight; }
  void UpdateSize();
  // Of this node and of the panel.
  void SetActive(bool value);
  void Check();

  Ref<Node> bannerUiBackground;
  float addHeight = 0;
  float iosHomeButtonHeight = 100;
  int test = 0;

 private:
  void Start() override;
  void OnKernelLoaded() override;
};

void BuildView(SyncToBanner& sync);

}  // namespace hexpour
