/*
 * Builds the reward overlay: a dimmed screen, an open chest, and one hidden-or-shown item for each
 * kind of reward, reused from show to show. The clips made here borrow their lengths from the
 * overlay's timing constants, so pictures and routines end together. Changing those constants
 * shifts the last keys of the clips as well.
 */
#include "engine/ui/canvas.h"
#include "game/meta/reward/popup_claim_reward.h"
#include "game/meta/reward/reward_view.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr Vec2 kChestAt{0, -330};
constexpr float kItemsY = 150;

// An item leaps up from the chest, hangs, and swells as it is about to burst.
void AddItem(Popup_ClaimReward& overlay, Node& stage, int kind) {
  // In the order of RewardKind, since the same number picks the label, the icon and the slots in
  // the overlay's arrays.
  constexpr const char* kLabels[kRewardKinds] = {"txtCoin", "txtHammer", "txtGlove", "txtRefresh",
                                                 "txtMinLive"};
  constexpr float kLeap = 0.3f, kEnd = Popup_ClaimReward::kItemTime;
  // The outer box holds the place that ShowItem sets, and the inner one does the moving, so the
  // clip never overwrites that place.
  Node& item = theme::Box(stage, "");
  Node& body = theme::Box(item, "");
  theme::Icon(body, "fx/glow", {.size = 520, .color = theme::kGold.WithAlpha(0.7f)});
  theme::Icon(body, RewardIcon(static_cast<RewardKind>(kind)), {.size = 290});
  overlay.txtAmounts[kind] = theme::Title(body, kLabels[kind], {.at = {0, -180}, .size = 96});

  auto& anim = item.Add<Animator>();
  // The body starts at -330 - 150 = -480 below its resting place, which is the height of the
  // chest. The swell fills the last 0.12 s and ends when ShowItem hides the item.
  anim.AddClip("show", kEnd)
      .Y(body, {{0, kChestAt.y - kItemsY}, {kLeap, 0, Ease::OutBack}})
      .Scale(body, {{0, 0.2f}, {kLeap, 1, Ease::OutBack}, {kEnd - 0.12f, 1}, {kEnd, 1.2f, Ease::InQuad}})
      .Track({{0, 1}, {kLeap, 0, Ease::OutQuad}}, [&item, &body](float back) {
        // Cancels the item's sideways offset at the start: an item at x = -220 has its body at
        // +220, over the chest, and slides out as `back` falls to 0. The y is read back so that
        // the leap from the other track is kept.
        body.SetAnchoredPosition({-item.AnchoredPosition().x * back, body.AnchoredPosition().y});
      });
  overlay.animItems[kind] = anim;
}

}  // namespace

// No more than two are in view together, so they take turns left and right.
Vec2 RevealPlace(int index, int count) {
  constexpr float kAside = 220;
  // Items come 0.5 s apart and last 1 s, so the third takes the left side just as the first leaves
  // it. A single item stands in the middle.
  return {count == 1 ? 0 : (index % 2 == 0 ? -kAside : kAside), kItemsY};
}

void BuildView(Popup_ClaimReward& overlay) {
  Node& root = overlay;
  // Read while the overlay still has its first parent, because PlaceUnder can move it later.
  overlay.rectLocal = root.Parent();
  root.Stretch();
  root.Add<CanvasGroup>();
  theme::Dim(root).color.a = 0.92f;

  Node& stage = theme::Box(root, "");
  theme::Rays(stage, kChestAt, 1000, theme::kGold.WithAlpha(0.55f));
  theme::Icon(stage, "chest_open", {.at = kChestAt, .size = 380});
  theme::Sparkles(stage, "", {.at = {0, -100}, .size = {800, 800}});
  theme::Ribbon(stage, "", "REWARD!", {.at = {0, 540}, .size = {760, 200}});
  for (int kind = 0; kind < kRewardKinds; ++kind) AddItem(overlay, stage, kind);
  overlay.particle = theme::Burst(stage, "particle", {}, 260);

  constexpr float kEnd = Popup_ClaimReward::kAfterglow;
  overlay.anim = root.Add<Animator>();
  overlay.anim->AddClip("open", 0.25f)
      .Alpha(root, {{0, 0}, {0.12f, 1}})
      .Scale(stage, {{0, 0.7f}, {0.25f, 1, Ease::OutBack}});
  // Holds still for the first 0.6 s, which leaves the last burst in view, then fades. It is as
  // long as the wait in Reveal, so the overlay is switched off when it is already invisible.
  overlay.anim->AddClip("leave", kEnd)
      .Alpha(root, {{kEnd - 0.4f, 1}, {kEnd, 0}})
      .Scale(stage, {{kEnd - 0.4f, 1}, {kEnd, 0.7f, Ease::InBack}});
}

}  // namespace hexpour
