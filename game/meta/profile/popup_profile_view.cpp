/*
 * Lays out the profile dialog and the avatar cells that fill its grid. The dialog's builder leaves
 * the grid empty and only hands over a panel and a template, so cells are built one at a time by
 * their own builder and placed by the index formula. The pictures set here are placeholders to be
 * replaced by the player's own.
 */
#include "game/foundation/data_config.h"
#include "game/meta/profile/popup_profile.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"
#include "game/theme/text_field.h"

namespace hexpour {
namespace {

// Rounds up, so a last row that is only partly filled still counts as a row.
constexpr int kColumns = 3, kRows = (kAvatars + kColumns - 1) / kColumns;
constexpr float kCellSize = 190, kCellPitch = 232;

}  // namespace

// Centres the grid on its parent's origin and fills it from left to right, then downwards. Index 4
// has column 1 and row 1, so its x is 0 and it stands one pitch below index 1. The row comes from
// a whole-number division, and only the centring terms are fractions.
Vec2 AvatarCellPlace(int index) {
  return Vec2(index % kColumns - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - index / kColumns) * kCellPitch;
}

void BuildView(TaskProfile& cell) {
  Node& node = cell;
  node.SetSizeDelta(Vec2(kCellSize));
  node.Add<Graphic>().presses = Presses::Takes;
  node.Add<UIButton>().SetUpEvent([&cell] { cell.OnClick(); });
  cell.imgIcon = theme::Icon(node, "avatar/1", {.size = kCellSize, .name = "imgIcon"});

  // A ring around the picture, with a tick on its corner.
  cell.imgDone = theme::Icon(node, "skin/chosen", {.size = kCellSize + 36, .name = "imgDone"});
  // Being a child of the mark, the seal shows and hides along with the ring.
  Node& seal = theme::Icon(*cell.imgDone, "skin/medallion", {.at = {82, -80}, .size = 84});
  theme::Icon(seal, "check", {.size = 62});
  cell.imgDone->GetNode()
      .Add<Animator>()
      .AddClip("show", 0.3f)
      .Scale(*cell.imgDone, {{0, 0.88f}, {0.2f, 1, Ease::OutBack}})
      .Scale(seal, {{0, 0}, {0.3f, 1, Ease::OutBack}});
}

void BuildView(Popup_Profile& profile) {
  Node& card = theme::Card(profile, {.title = "PROFILE", .size = {860, 1240}});
  const Vec2 portrait{-255, 360};
  profile.imgAvatar = theme::Icon(card, "avatar/1", {.at = portrait, .size = 220, .name = "imgAvatar"});
  theme::Sparkles(card, "", {.at = portrait, .size = Vec2(250)});
  theme::Label(card, "",
               {.at = {130, 432},
                .box = {450, 0},
                .size = 44,
                .text = "Your name",
                .align = theme::kLeft,
                .color = theme::kSoftInk});
  profile.inpName =
      theme::TextField(card, "inpName", {.at = {125, 335}, .size = {480, 120}, .hint = "Tap to type"});

  // Three columns take 2 * 232 + 190 = 654 units, which leaves 43 free on either side of the 740
  // panel.
  profile.trfParent = theme::Panel(card, {.at = {0, -160}, .size = Vec2(740)}).GetNode();
  profile.taskProfile = ViewOf<TaskProfile>;
}

}  // namespace hexpour
