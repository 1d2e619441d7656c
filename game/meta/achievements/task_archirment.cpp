/*
 * Shows one weekly task as text, a star count and a fill bar, and plays the catch-up from the
 * count last shown to the current one. CallStart comes first, since it stores the index through
 * which resource() looks up the saved task on each call. ShowOld draws the earlier count, and
 * ShowAnim moves on from there to the new one.
 */
#include "game/meta/achievements/task_archirment.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/foundation/game_manager.h"
#include "game/meta/achievements/popup_archirment.h"

namespace hexpour {
namespace {

constexpr float kFillTime = 0.1f;

}  // namespace

ArchirmentData& TaskArchirment::resource() const {
  return GameManager::Instance()->archirmentSave.ArchirmentDatas[index_];
}

void TaskArchirment::CallStart(size_t index, Popup_Archirment& popup) {
  CancelPending();
  index_ = index;
  popup_Archirment = popup;
  const ArchirmentData& task = resource();
  txtDesc->SetText(task.Description);
  txtStar->SetNumber(task.StarCollect);
  imgIcon->sprite = GameControl::Instance()->GetIconArchirmentByType(task.Type);
  ShowDone(task.IsShownDone());
}

void TaskArchirment::ShowOld() {
  imgProcess->fill = WriteProgress(resource().OldValue, resource().CollectValue);
}

bool TaskArchirment::ShowAnim(float time) {
  CancelPending();
  ShowOld();
  ArchirmentData& task = resource();
  if (task.OldValue >= task.CurrentValue) return false;

  // Marked as shown before the animation runs, so a second call finds nothing left and returns
  // false.
  task.OldValue = task.CurrentValue;
  const auto advance = [this, value = task.CurrentValue, goal = task.CollectValue] { Advance(value, goal); };
  if (time > 0) {
    After(time, advance);
  } else {
    advance();
  }
  return true;
}

void TaskArchirment::Advance(int value, int goal) {
  Animate(*imgProcess).Fill(WriteProgress(value, goal), kFillTime).OnComplete([this, done = value >= goal] {
    if (!done) return;
    popup_Archirment->CollectStar();
    ShowDone(true);
    vfxDone->Play();
  });
}

float TaskArchirment::WriteProgress(int value, int goal) {
  txtProcess->SetText(fmt::format("{}/{}", value, goal));
  // The casts keep the fraction: 3 of 10 fills 0.3, where int division would give 0.
  return static_cast<float>(value) / static_cast<float>(goal);
}

void TaskArchirment::ShowDone(bool done) {
  trfDone->SetActive(done);
  trfStar->SetActive(!done);
}

}  // namespace hexpour
