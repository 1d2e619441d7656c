// What the Hammer, the Glove and a revive do to the board.
#include "engine/device/input.h"
#include "engine/ui/pointer.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/level_control.h"
#include "game/board/pooling_manager.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/screens/level/booster_dialogs.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

constexpr float kGloveHeight = 3;
constexpr float kSecondSaucerDelay = 0.3f;

}  // namespace

// Only arms the booster. The callback waits in the member until UseHammer or UseGlove finds a
// valid target.
void LevelControl::UseBooster(BoosterType type, Action eventUseDone) {
  UIControl::Instance()->OnHide();
  LetGo();
  BoosterTypeUsing = type;
  pendingGame_ = IsUsingBooster = true;
  this->eventUseDone = std::move(eventUseDone);
}

void LevelControl::UseBoosterWatchAds(BoosterType type) {
  OpenDialog<Popup_UseBooster>().CallStart(type, nullptr);
}

void LevelControl::HideUseBooster() {
  PutBackGlovePick();
  pendingGame_ = IsUsingBooster = false;
}

void LevelControl::UseHammer() {
  if (!Input().PointerDown() || IsPressTaken()) return;
  const Ref<HexaBlock> block = SlotOn(PointerRay());
  // A press on any other slot leaves the hammer armed.
  if (!block || block->CanAddBlock() || block->GetData().Type != HexaTypeUnlock::Unlock) return;

  // Disarmed at once, so one hammer strikes once, while pendingGame_ stays up until the blow has
  // ended.
  IsUsingBooster = false;
  ++hammersFalling_;
  const Vec3 top =
      block->GetNode().Position() + kUp * (HammerCtrol::kHeightPerTile * block->hexaCtrols.size());
  const auto strike = [block] { block->OnRemove(); };
  // The callback moves into the closure, so a booster armed during the fall keeps its own.
  PoolingManager::Instance()->SpawnHammer(top, strike, [this, done = std::exchange(eventUseDone, nullptr)] {
    --hammersFalling_;
    // Stays pending if another booster was armed in the meantime.
    pendingGame_ = IsUsingBooster;
    if (done) done();
    // Any loss test during the fall was held back by hammersFalling_, so it is made up for here.
    TestLoss();
  });
}

void LevelControl::UseGlove() {
  if (IsPressTaken()) return;
  const InputState& input = Input();
  if (input.PointerDown()) {
    if (HexaBlock* block = SlotOn(PointerRay()); block && !block->CanAddBlock()) hexaBlockGlove = block;
  }
  if (!hexaBlockGlove) return;

  if (input.PointerHeld()) {
    hexaBlockGlove->OnText(false, false);
    // Moves only the holder of the tiles; the slot itself stays where it is.
    hexaBlockGlove->trfParentHexa->SetPosition(PointerRay().AtHeight(kGloveHeight));
  } else if (input.PointerUp()) {
    // The stack goes home before the drop is judged, so a cancelled or missed drop needs no
    // undoing.
    PutBackGlovePick();
    if (!input.PointerCancelled()) DropGlovePick();
  }
}

void LevelControl::PutBackGlovePick() {
  if (!hexaBlockGlove) return;
  hexaBlockGlove->trfParentHexa->SetLocalPosition(Vec3(0));
  hexaBlockGlove->OnText(true, false);
}

void LevelControl::DropGlovePick() {
  HexaBlock* target = SlotOn(PointerRay());
  // A miss spends nothing, and the Glove stays armed.
  if (!target || target == hexaBlockGlove || target->GetData().Type != HexaTypeUnlock::Unlock) return;

  // Cleared here, so that PutBackGlovePick, reached through HideUseBooster below, has nothing left
  // to do.
  HexaBlock& pick = *std::exchange(hexaBlockGlove, nullptr);
  pick.OnGlove(*target);
  pick.OnText(true, true);
  target->OnText(true, true);
  SetMainMerge(*target);
  if (const Action done = std::exchange(eventUseDone, nullptr)) done();
  HideUseBooster();
}

void LevelControl::Revive() {
  HideUseBooster();
  const auto resume = [this] {
    pendingGame_ = IsUsingBooster;  // one may have been taken up while the saucers flew
    GameControl::Instance()->isGamePlay = true;
    // With the lock goals waived, the tiles collected may already be enough.
    TestWin();
    TestLoss();
  };
  const Ref<HexaBlock> first = PickSlot(HexaTypeUnlock::Unlock);
  // With no slot to clear, play resumes at once.
  if (!first) return resume();
  // Only the first saucer carries `resume`, so play restarts once, without waiting for the second.
  SendSaucer(*first, resume);
  // The first slot is excluded because it may not have been emptied yet. As a board call, this
  // ends with the board.
  Invoke(kBoardCall, kSecondSaucerDelay, [this, first] {
    if (HexaBlock* second = PickSlot(HexaTypeUnlock::Unlock, first)) SendSaucer(*second, [] {});
  });
}

void LevelControl::SendSaucer(HexaBlock& block, Action eventDone) {
  const auto lift = [block = Ref(block)] { block->OnRemove(); };
  PoolingManager::Instance()->SpawnUFO(block.GetNode().Position(), lift, std::move(eventDone));
}

}  // namespace hexpour
