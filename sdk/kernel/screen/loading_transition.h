#pragma once

#include "engine/run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "sdk/kernel/remote/player_pref_remote.h"

namespace hexpour {

// The curtain behind which an interstitial is shown. It has a canvas of its own, on its node, and hides
// itself should the sequence stall.
class LoadingTransition : public Component {
 public:
  static constexpr int kSortingOrder = 999;

  static Ref<LoadingTransition>& Instance() { return PerRun<Ref<LoadingTransition>>(); }

  void Register();
  void CheckRegister();
  void Show(int /*index*/) { SetActive(true); }
  void Hide() { SetActive(false); }

  // The caller runs these two, so that they go on even if the curtain hides meanwhile.
  Routine LoadingIn(int index);
  Routine LoadingOut(Action actionAfterShow);

  // Spares the next show its safety hide.
  bool TurnOffForceHide() const { return turnOffForceHide_; }
  void SetTurnOffForceHide(bool turnOff) { turnOffForceHide_ = turnOff; }

  std::vector<Ref<Node>> activeOnShows;
  // Fills the screen, and swallows presses while the curtain must.
  Ref<Graphic> graphicRaycaster;
  Ref<CanvasGroup> canvasGroup;
  PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1.0f};
  PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};
  bool fadeIn = true;
  bool fadeOut = false;
  // The panel; the first child unless set.
  Ref<Node> loadingAds;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { turnOffForceHide_ = false; }
  Routine Fade(float from, float to);
  Routine ForceHide();

  bool _register = false;
  bool turnOffForceHide_ = false;
};

void BuildView(LoadingTransition& curtain);

}  // namespace hexpour
