#pragma once

#include "engine/ui/button.h"
#include "tools/debug/gui/gui_view.h"

namespace hexpour {

// Shows the frame time, and has two buttons step through the frame rates and the vertical-sync counts.
class FpsDebugController : public GuiView {
 public:
  void ChangeFps();
  void ChangeVsync();

  void OnGUI(Gui& gui) override;

  // They count the clicks.
  int fps = 2, vSync = 0;
  // Both optional.
  Ref<Button> changeFpsButton, changeVSyncButton;
  bool setOnRootWhenEnable = false;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override { _deltaTime += (Time().RealDelta() - _deltaTime) * 0.1f; }

  float _deltaTime = 0;
};

}  // namespace hexpour
