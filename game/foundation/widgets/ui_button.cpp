/*
 * Turns pointer events into clicks. Bubble and Lock buttons click straight from the pointer, while
 * an Animator button starts its clip on press and leaves the call of OnClick to that clip.
 */
#include "game/foundation/widgets/ui_button.h"

#include "engine/time/animator.h"
#include "game/foundation/sound_manager.h"
#include "sdk/analytics/game_tracking.h"

namespace hexpour {

void UIButton::Start() {
  parent = GetNode().Parent();
  // A button that is hidden for its entrance rests at full size.
  localScale = GetNode().LocalScale().x > 0.1f ? GetNode().LocalScale() : Vec3(1);
}

void UIButton::SetUpEvent(Action action) {
  // Removing the old subscription first keeps actions from piling up; an empty action just clears
  // it.
  ClickEvent.Unsubscribe(setUp_);
  if (action) ClickEvent.Subscribe(setUp_, std::move(action));
}

void UIButton::OnPointerDown(const PointerEvent&) {
  if (Type == TypeButton::Bubble) GetNode().SetLocalScale(localScale * 1.1f);
  if (Type != TypeButton::Animator) return;
  if (!animator) animator = GetNode().Get<Animator>();
  // Pressing again while the clip runs does not restart it.
  if (animator->CurrentClip() != "action") animator->Play("Base Layer.action");
}

void UIButton::OnPointerUp(const PointerEvent&) {
  if (Type == TypeButton::Bubble) GetNode().SetLocalScale(localScale);
}

void UIButton::OnPointerClick(const PointerEvent&) {
  // Clicking here as well would raise the event twice for an Animator button.
  if (Type != TypeButton::Animator) OnClick();
}

void UIButton::OnClick() {
  if (const auto& sound = SoundManager::Instance()) sound->PlayFx(Fx::Click);
  ClickEvent.Raise();
  QvnTavirTracking::LogEventClickIconShortcutUa();
}

}  // namespace hexpour
