#pragma once

#include "engine/run.h"
#include "sdk/kernel/screen/motion_scripts.h"
#include "sdk/kernel/screen/reactive.h"

namespace hexpour {

// The kit's star-rating panel. A view binds its buttons to these operations.
class SdkRateUs : public Component {
 public:
  static Ref<SdkRateUs>& Instance() { return PerRun<Ref<SdkRateUs>>(); }

  void ShowRateUs();
  void ChooseStar(int nStar) { star.SetValue(nStar); }
  void RateUs();
  void ShowFeedbackForm();
  void Close();
  void HandlerCloseClick() {}

  ReactiveInt star;
  int starOnEnable = 0;
  std::vector<Ref<IntScript>> starScripts;
  std::vector<Ref<SdkActionScript>> onRateUs;
  Ref<Node> rateUs, feedBack;
  Action onCloseAction;
  bool showRateUsOnEnable = false;
  bool deactivateOnAwake = true;
  Ref<Button> additionalCloseButton;

 private:
  void Awake() override;
  void OnEnable() override;
};

// The kit has no store review of its own to open.
class NativeRateUsHandlerScript : public SdkActionScript {
 public:
  void StartAction() override {}
  void StartAction(int) override {}

  int decideRateUs = 4;
  Ref<Component> target;
};

}  // namespace hexpour
