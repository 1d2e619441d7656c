// The goal bar of a numbered level, and the score panel of the endless mode.
#include <fmt/core.h>

#include "engine/time/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "game/board/game_control.h"
#include "game/board/level_control.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/player_events.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

// From the goal card's leaving.
constexpr float kGoalOpenSeconds = 0.25f;
// Longer than the 0.25 the goal bar takes to open, and shorter than the tutorial's delay, so the
// three steps follow one another.
constexpr float kTrayDelay = 0.35f;
constexpr float kTutorialDelay = 0.65f;

constexpr float kFillSeconds = 0.1f;
constexpr float kCoinClaimSeconds = 1;

// The model must hold a value, so the score methods below belong to the endless mode alone.
const LevelClassicModel& Classic() { return GameManager::Instance()->levelClassicModel.value(); }

// A change that arrives while the icon is still jumping sets no further trigger, so a quick run of
// changes does not pile up jumps. Zero is skipped, so a reset stays still.
void Pulse(Animator& icon, int value) {
  if (value != 0 && icon.CurrentClip() == UIControl::kIconAtRest) icon.SetTrigger("OnTrigger");
}

}  // namespace

// Folds the bar to zero width with the icon at its middle, the state from which OnShowRequirment
// opens it. The heights stay as they are.
void UIControl::SetInitRequirment() {
  txtProcess->SetActive(false);
  rectProcess->SetSizeDelta({0, kGoalBarSize.y});
  rectIconProcess->SetAnchoredPosition({0, rectIconProcess->AnchoredPosition().y});
}

void UIControl::ActiveProcess(bool on) { rectGoal->SetActive(on); }

void UIControl::OnShowRequirment() {
  GameControl::Instance()->SetTimePlay(0);
  After(RealSeconds(kTrayDelay), [] { LevelControl::Instance()->SetHexaGetBlocks(); });

  // The level's own number, which is the player's unless a level was loaded out of turn.
  txtLevel->SetText(fmt::format("LEVEL {}", LevelControl::Instance()->resource.value().Level));
  // The fill is set without a tween, as the bar is only now unfolding; the text written along with
  // it stays hidden until the bar is open.
  imgProcess->fill = WriteProgress(LevelControl::Instance()->CountRequirmentProcess());
  Animate(*rectIconProcess).AnchoredX(kGoalIconX, kGoalOpenSeconds).SetEase(Ease::Linear);
  // Play starts from this tween's completion, so whatever stops the tween also keeps the level
  // from starting.
  Animate(*rectProcess).SizeDelta(kGoalBarSize, kGoalOpenSeconds).SetEase(Ease::Linear).OnComplete([this] {
    txtProcess->SetActive(true);
    GameControl::Instance()->StartGame();
  });

  if (GameConfig::Data().CurrentLevel == 0) {
    QvnTavirTracking::LogEventTutorialBegin("ingame", 1);
    After(kTutorialDelay, [] { LevelControl::Instance()->ShowTutorial(); });
  }
  IntroduceBooster();
}

float UIControl::WriteProgress(int value) {
  const int goal = LevelControl::Instance()->resource.value().LevelRequirment;
  txtProcess->SetText(fmt::format("{}/{}", value, goal));
  // With a goal of 40, a value of 10 gives 0.25, and 50 gives 1 while the text still reads 50/40.
  // A goal of 0 fails the test at value 0, so nothing is divided by it.
  return value < goal ? static_cast<float>(value) / goal : 1;
}

void UIControl::SetRequirmentProcess(int value) {
  Pulse(*animHexaRequirment, value);
  Animate(*imgProcess).Fill(WriteProgress(value), kFillSeconds);
}

void UIControl::OnChangeScore() {
  txtScore->SetNumber(Classic().CurrentScore);
  Pulse(*animHexaRequirmentClassic, Classic().CurrentScore);
}

void UIControl::OnChangeHighScore() { txtHighScore->SetNumber(Classic().HighScore); }

void UIControl::OnShowHighScore(bool on) { rectHighScorePreview->SetActive(on); }

void UIControl::ActiveHighScore(bool on) {
  animHighScore->Play(on ? "Base Layer.NewHighScore" : "Base Layer.NewHighScore_idle");
}

void UIControl::ShowClaimCoinClassic() {
  rectCoinClaimClassic->SetActive(true);
  // The burst hangs on the score plate beside the coin icon, not under it, so hiding the icon
  // leaves the burst playing.
  After(kCoinClaimSeconds, [this] {
    vfxCoinClaimClassic->Play();
    rectCoinClaimClassic->SetActive(false);
  });
}

}  // namespace hexpour
