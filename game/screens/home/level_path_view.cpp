// The row of levels over the Play button: those behind, the one to play, and those ahead.
#include <fmt/core.h>

#include "game/screens/home/home_parts.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

struct Stone {
  float x;
  const char* sprite;
  float size;
  Color outline;
};

constexpr Color kDone = theme::ColorsOf(Face::Green).outline;
// Left to right, the order in which txtLevelSelects receives the labels. The loop below also goes
// by x: up to 0 a stone counts as reached, and the one at exactly 0 bobs while idle.
constexpr Stone kStones[] = {{-215, "path/green", 150, kDone},
                             {0, "tile", 205, theme::ColorsOf(Face::Gold).outline},
                             {215, "path/pale", 150, theme::kInk},
                             {395, "path/pale", 130, theme::kInk}};

Node& AddStone(Node& path, const Stone& stone) {
  theme::Icon(path, "fx/shadow",
              {.at = {stone.x, -stone.size * 0.16f},
               .size = stone.size * 1.3f,
               .color = theme::kInk.WithAlpha(0.4f)});
  return theme::Icon(path, stone.sprite, {.at = {stone.x, 0}, .size = stone.size});
}

// One leap: from rest to the peak in 0.2 seconds, then bouncing back to rest by 0.7. With peak
// equal to rest, as for the scale of the stones ahead, the curve stays flat.
Curve Hop(float at, float rest, float peak) {
  return {{at, rest}, {at + 0.2f, peak, Ease::OutQuad}, {at + 0.7f, rest, Ease::OutBounce}};
}

}  // namespace

void AddLevelPath(UIMainMenu& menu, float y) {
  constexpr float kRoad = 1400, kStagger = 0.3f;
  Node& path = theme::Box(menu, "", {.at = {0, y}, .anchor = theme::kBottom});
  // The road reaches 700 to either side, so a fill of a half ends the gold at the middle, under
  // the stone to play.
  theme::Bar(path, "", {.width = kRoad, .height = 34, .face = Face::Gold}).fill = 0.5f;
  theme::Icon(path, "fx/glow", {.size = 420, .color = theme::kGold.WithAlpha(0.7f)});
  // This finished stone stands outside kStones, so it carries a star instead of a number and takes
  // no part in the hops.
  theme::Icon(AddStone(path, {-395, "path/green", 130, kDone}), "star", {.at = {0, 11}, .size = 64});

  menu.animLevelUp = path.Add<Animator>();
  Clip& idle = menu.animLevelUp->AddClip("idle", 2).Loop().Ambient().On("up", "up");
  // Plays once and returns to idle. The last stone starts at 0.9 and comes to rest at 1.6, within
  // the 2 seconds.
  Clip& up = menu.animLevelUp->AddClip("up", 2).Then("idle");
  for (const Stone& stone : kStones) {
    // Taken before the label is added, so it is that label's place in the list. It also sets the
    // stone's delay, so the list has to start empty.
    const size_t index = menu.txtLevelSelects.size();
    Node& tile = AddStone(path, stone);
    menu.txtLevelSelects.push_back(theme::Title(tile, fmt::format("txtLevelSelects[{}]", index),
                                                {.at = {0, stone.size * 0.08f},
                                                 .box = {stone.size * 0.66f, 0},
                                                 .size = stone.size * 0.4f,
                                                 .outline = stone.outline}));
    const float at = index * kStagger;
    const bool reached = stone.x <= 0;
    // Stones that stand still get constant values too, so idle sets the same scale and height that
    // the other clip moves.
    idle.Scale(tile, 1.0f)
        .Y(tile, stone.x == 0 ? Curve{{0, 0}, {1, 10, Ease::InOutSine}, {2, 0, Ease::InOutSine}} : 0.0f);
    // Reached stones leap 80 high and swell to 1.25; those ahead only hop 30.
    up.Y(tile, Hop(at, 0, reached ? 80 : 30)).Scale(tile, Hop(at, 1, reached ? 1.25f : 1));
    if (!reached) continue;
    ParticleSystem& burst = theme::Burst(tile, "", {0, 0}, stone.size);
    // Goes off at the top of the hop, which Hop reaches 0.2 seconds after its start: at 0.2 for
    // the first stone and 0.5 for the second.
    up.Event(at + 0.2f, [&burst] { burst.Play(); });
  }
}

}  // namespace hexpour
