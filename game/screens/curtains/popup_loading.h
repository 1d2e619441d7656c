#pragma once

#include "engine/run.h"
#include "game/screens/curtains/curtain.h"
#include "game/theme/backdrop.h"

namespace hexpour {

// The curtain behind which a level starts, restarts or is left.
class Popup_Loading : public Curtain {
 public:
  // What every caller gives as `time`.
  static constexpr float kTime = 1;

  static Ref<Popup_Loading>& Instance() { return PerRun<Ref<Popup_Loading>>(); }

  void CallStart(float time, Action eventDone) override;
  void HidePopup() override;
  // To run once the curtain has lifted. CallStart clears it, so set it afterwards.
  void SetEventClose(Action action) { eventClose = std::move(action); }

  Ref<Node> trfScreen;
  // Of the pattern, in tiles a second.
  float speed = 0.35f;
  Ref<theme::Backdrop> mat;
  Action eventClose;

 private:
  void Awake() override;
  void Update() override { mat->mat.textureOffset.x += speed * Time().Delta(); }
  void OnDisable() override;
};

void BuildView(Popup_Loading& loading);

// Stands where a wait before an advertisement would be shown, and lets the caller straight through.
class Popup_LoadingAds : public Component {
 public:
  static Ref<Popup_LoadingAds>& Instance() { return PerRun<Ref<Popup_LoadingAds>>(); }

  void CallStart(Action done) { RunIfSet(std::move(done)); }
  void OnHide();

  Action eventDone;

 private:
  void Awake() override;
};

}  // namespace hexpour
