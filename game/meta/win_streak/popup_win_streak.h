#pragma once

#include "engine/run.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/meta/reward/reward.h"

namespace hexpour {

// The window over the tower, and the way into and out of it. It is no dialog, and it starts hidden.
class Popup_WinStreak : public Component {
 public:
  static Ref<Popup_WinStreak>& Instance() { return PerRun<Ref<Popup_WinStreak>>(); }

  // Starts an event if none runs.
  void CallStart();
  // A chest is waiting that the player has not seen.
  static bool CheckShowOn();
  void OnHide();
  // At once, wherever the camera is.
  void Close();
  void OnGotoLevel();
  void OnChangeValue();
  void SetValueScrollBar(float value);
  void ClaimReward(const Reward& reward);

  Ref<Text> txtTime;
  Ref<Image> imgProcess;
  Ref<UIButton> btnGotoLevel, btnClose, btnCloseTut;
  Ref<Node> trfMain, trfTut;
  Ref<Scrollbar> scrollbar;
  // The camera has arrived.
  bool CanHide = false;

 private:
  void Awake() override;
  void Update() override;

  void ShowControls(bool shown);
};

void BuildView(Popup_WinStreak& window);

// Adds the tower and its window to the scene. Returns the place of the reward overlay above them, which
// stays when they hide: the last chest closes the tower while its reward is shown.
Node& AddWinStreak(Node& scene);

}  // namespace hexpour
