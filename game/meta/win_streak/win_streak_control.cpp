/*
 * Drives the tower's camera, bar, balloon, windows and chests. Travel feeds a height in steps to
 * ShowHeight, which moves the bar, the balloon and the scroll bar together, and the scroll bar
 * sets the camera through SetValue. ClearWindow has to run before a height is shown afresh,
 * because Reach changes only unlit windows and locked chests.
 */
#include "game/meta/win_streak/win_streak_control.h"

#include "engine/device/screen.h"
#include "engine/world/camera.h"
#include "game/board/game_control.h"
#include "game/foundation/sound_manager.h"
#include "game/meta/win_streak/popup_win_streak.h"

namespace hexpour {
namespace {

constexpr float kCameraDepth = -15;
constexpr float kIntroDelay = 0.25f, kIntroSeconds = 2;
constexpr float kClimbDelay = 0.15f, kSecondsPerStep = 0.5f;
constexpr float kUnitsPerNotch = 3;

int ShownSteps() { return std::min(GameConfig::Data().OldStateWinStreak, kStreakSteps); }

}  // namespace

void WinStreakControl::Awake() {
  Instance() = this;
  SetActive(false);
}

void WinStreakControl::OnEnable() {
  for (UIButtonWorldChest* chest : btnChests) chest->CallStart();
  imgAvatar->sprite = GameControl::Instance()->GetIconAvatarByName(GameConfig::Data().Avatar);
}

void WinStreakControl::SetValue(float value) {
  // Value 0 puts the camera at y = -15 and value 1 at y = 200; GetValue is the inverse.
  trfCamera->SetLocalPosition({0, value * kHeight + kBottom, kCameraDepth});
}

void WinStreakControl::ShowIntro(Action done) {
  ClearWindow();
  ShowHeight(kStreakSteps);
  Travel(kStreakSteps, 0, kIntroSeconds)
      .SetDelay(kIntroDelay)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, done = std::move(done)] {
        done();
        ShowWindowNewOpen();
      });
}

void WinStreakControl::SetOldOpen() {
  ClearWindow();
  ShowHeight(ShownSteps());
  Reach(ShownSteps());
}

void WinStreakControl::ShowAnimOpen(Action done) {
  // With no new wins there is nothing to climb, so done runs before this returns.
  if (GameConfig::Data().CurrentStateWinStreak == GameConfig::Data().OldStateWinStreak) return done();
  After(kClimbDelay, [this, done = std::move(done)] {
    DataConfig& player = GameConfig::Data();
    const int from = ShownSteps(), to = std::min(player.CurrentStateWinStreak, kStreakSteps);
    // Recorded before the climb starts, so one that is cut short is not played again.
    player.CurrentStateWinStreak = player.OldStateWinStreak = to;
    Travel(from, to, (to - from) * kSecondsPerStep)
        .OnUpdate([this, from, lit = from]() mutable {
          // Reads the step back from the bar that ShowHeight has just scaled. The small addition
          // keeps float rounding from turning 7 steps into 6.
          const int step = static_cast<int>(trfProcess->LocalScale().y / kBarScalePerStep + 0.001f);
          if (std::exchange(lit, step) == step) return;
          Reach(step);
          // Counts from 0 within this climb: from step 4 to step 7 it passes 0, 1 and 2.
          SoundManager::Instance()->PlayCollect(step - from - 1);
        })
        .OnComplete(done);
  });
}

void WinStreakControl::ClearWindow() {
  for (Image* window : sprWindowns) window->sprite = sprWindownOnOff[1];
  for (ParticleSystem* glow : vfxWindowns) glow->Stop();
  for (UIButtonWorldChest* chest : btnChests) chest->ShowLocked();
}

Tween WinStreakControl::Travel(int from, int to, float seconds) {
  return Animate().Value(from, to, seconds, [this](float steps) { ShowHeight(steps); });
}

void WinStreakControl::ShowHeight(float steps) {
  trfProcess->SetLocalScale({1, steps * kBarScalePerStep, 1});
  trfAnim->SetAnchoredPosition({trfAnim->AnchoredPosition().x, steps * kStepPixels});
  Popup_WinStreak::Instance()->SetValueScrollBar(steps / kStreakSteps);
}

// Everything up to the step, since a slow frame may pass several.
void WinStreakControl::Reach(int step) {
  // Step 7 lights windows 0 to 7 and, at three steps to a chest, unlocks the chests at 0 and 1.
  for (int window = 0; window <= step; ++window) LightWindow(window);
  for (int chest = 0; chest < step / kWinsPerStreakChest; ++chest) {
    if (btnChests[chest]->IsLocked()) btnChests[chest]->ShowReached();
  }
}

void WinStreakControl::LightWindow(int step) {
  // A lit window is left alone, or its glow would start again at each later step.
  if (sprWindowns[step]->sprite == sprWindownOnOff[0]) return;
  sprWindowns[step]->sprite = sprWindownOnOff[0];
  vfxWindowns[step]->Play();
}

void WinStreakControl::OnDrag(const PointerEvent& event) {
  // Screen pixels become world units: twice the orthographic size is the full height of the view,
  // so a drag over half the screen moves the camera by half a view. The minus sign makes the tower
  // follow the pointer.
  ScrollBy(-event.delta.y / Screen().Size().y * 2 * trfCamera->Get<Camera>()->OrthographicSize());
}

void WinStreakControl::OnWheel(const PointerEvent& event) { ScrollBy(event.wheel * kUnitsPerNotch); }

void WinStreakControl::ScrollBy(float units) {
  Popup_WinStreak& window = *Popup_WinStreak::Instance();
  // Ignored while the camera travels, since the animation sets the same scroll bar.
  if (window.CanHide) window.SetValueScrollBar(GetValue() + units / kHeight);
}

}  // namespace hexpour
