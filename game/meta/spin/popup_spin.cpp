/*
 * Runs the prize wheel: it shows progress towards a spin, draws a prize and pays it. The segment
 * is drawn before the wheel moves, and the turning only leads the eye to a result already fixed.
 * One flag covers the time from press to payment and blocks both a second spin and closing.
 * Afterwards the progress starts again, with a higher goal until the cap is reached.
 */
#include "game/meta/spin/popup_spin.h"

#include <fmt/core.h>

#include "game/board/pooling_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/module.h"
#include "game/foundation/sound_manager.h"
#include "game/meta/achievements/type_archirment.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

// Whole turns only, so the run-up does not change where the wheel stops.
constexpr int kRunUp = 6 * 360;
constexpr float kSpinSeconds = 3;

}  // namespace

void Popup_Spin::Start() {
  btnSpin->SetUpEvent([this] { OnSpin(); });
}

void Popup_Spin::CallStart() {
  const DataConfig& player = GameConfig::Data();
  txtDesc->SetText(fmt::format("Win {:02} levels to spin the wheel", player.MaxSpin));
  txtProcess->SetText(fmt::format("{}/{}", player.CurrentSpin, player.MaxSpin));
  // Clamped, so wins beyond the goal leave the bar full.
  imgProcess->fill = Clamp01(static_cast<float>(player.CurrentSpin) / player.MaxSpin);
  imgBtnSpin->sprite = sprOnOff[player.HasSpin() ? 0 : 1];
}

void Popup_Spin::OnHide() {
  if (!IsSpin) OnBackPressed();
}

void Popup_Spin::OnSpin() {
  if (IsSpin || !GameConfig::Data().HasSpin()) return;
  IsSpin = true;
  CountArchirment(TypeArchirment::UseSpinWheel);
  const int segment = SetRandom();
  SoundManager::Instance()->PlayFx(Fx::WheelSpins);

  const auto turnTo = [this](float angle) { rectWheel->SetLocalEulerAngles({0, 0, angle}); };
  // Back to zero, where the animation below begins, whatever angle the last spin left.
  turnTo(0);
  Animate()
      .Value(0, angles[segment] - kRunUp, kSpinSeconds * Time().Scale(), turnTo)
      .OnComplete([this, segment] { EndSpin(segment); });
}

void Popup_Spin::EndSpin(int segment) {
  GetItemSpin(segment);
  IsSpin = false;
  DataConfig& player = GameConfig::Data();
  // The progress is cleared and the goal raised before the menu's notice and this dialog are
  // refreshed, so both read the new state.
  player.CurrentSpin = 0;
  if (player.MaxSpin < kMostSpinWins) player.MaxSpin += kSpinWinsStep;
  UIMainMenu::Instance()->OnNoticeSpin();
  CallStart();
}

// The draw is a point on a scale from 0 to 100, which SegmentAt maps to a segment.
int Popup_Spin::SetRandom() { return SegmentAt(Module::EasyRandom(0.0f, 100.0f)); }

void Popup_Spin::GetItemSpin(int type) {
  // A number off the wheel pays nothing and never indexes the table.
  if (type < 0 || type >= kWheelSegments) return;
  PoolingManager::Instance()->SpawnVFXConfettiFinish();
  SoundManager::Instance()->PlayFx(Fx::WheelPrize);
  ClaimRewardOverDialogs(kWheel[type].prize);
}

}  // namespace hexpour
