// The two curtains share their cloth, their bar and the tiles that pour to and fro above it.
#include "engine/ui/canvas.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/curtains/popup_splash.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

// Over every screen of the game, and over the banner.
constexpr int kCurtainOrder = 30;

// Two stacks, whose top tiles jump across one by one and then back.
void AddPour(Node& parent, Vec2 at) {
  // Heights count up from a stack's foot, 28 to a tile, so above the two fixed tiles the three
  // jumpers rest at 56, 84 and 112.
  constexpr float kSize = 210, kRise = 28, kApart = 135;
  constexpr float kJump = 0.36f, kStagger = 0.13f, kHalf = 0.9f;
  constexpr int kJumpers = 3, kBase = 2;
  Node& pour = theme::Box(parent, "", {.at = at});
  for (const auto& [x, sprite] : {std::pair{-kApart, "path/blue"}, {kApart, "path/red"}}) {
    theme::Icon(pour, "fx/shadow",
                {.at = {x, -34}, .size = kSize * 1.4f, .color = theme::kInk.WithAlpha(0.5f)});
    for (int i = 0; i < kBase; ++i) theme::Icon(pour, sprite, {.at = {x, i * kRise}, .size = kSize});
  }

  Clip& clip = pour.Add<Animator>().AddClip("pour", 2 * kHalf).Loop();
  for (int i = 0; i < kJumpers; ++i) {
    Node& tile = theme::Icon(pour, "tile", {.size = kSize});
    // The pile turns over as it crosses: jumper 0 lies lowest on the left, at 56, and highest on
    // the right, at 112, while jumper 2 goes from 112 to 56.
    const float left = (kBase + i) * kRise, right = (kBase + kJumpers - 1 - i) * kRise, peak = 270;
    // The top tile of either stack leaves first: jumper 2 at 0 s and jumper 0 at 0.26 s on the way
    // out, then jumper 0 at 0.9 s and jumper 2 at 1.16 s on the way back. The last landings, at
    // 0.62 s and 1.52 s, come before the next half begins, so the two directions do not mix.
    const float go = (kJumpers - 1 - i) * kStagger, back = kHalf + i * kStagger;
    // Later siblings are drawn on top, so a tile comes to the front at the peak of its jump and
    // lands above those already there.
    const auto lift = [&tile] { tile.SetAsLastSibling(); };
    clip.X(tile, {{go, -kApart}, {go + kJump, kApart}, {back, kApart}, {back + kJump, -kApart}})
        .Y(tile, {{go, left},
                  {go + kJump / 2, peak, Ease::OutQuad},
                  {go + kJump, right, Ease::InQuad},
                  {back, right},
                  {back + kJump / 2, peak, Ease::OutQuad},
                  {back + kJump, left, Ease::InQuad}})
        .Event(go + kJump / 2, lift)
        .Event(back + kJump / 2, lift);
  }
}

theme::Backdrop& AddCloth(Curtain& curtain, Node& screen) {
  curtain.GetNode().Stretch();
  curtain.GetNode().Add<Canvas>(kCurtainOrder);
  curtain.GetNode().Add<CanvasGroup>();
  return theme::Backdrop::AddTo(screen);
}

Image& AddBar(Node& parent, float y) {
  theme::Title(parent, "", {.at = {0, y - 90}, .size = 56, .text = "Loading..."});
  return theme::Bar(parent, "imgProcess", {.at = {0, y}, .width = 640, .face = Face::Gold});
}

}  // namespace

void BuildView(Popup_Splash& splash) {
  AddCloth(splash, splash);
  theme::Rays(splash, {0, 330}, 1500, kWhite.WithAlpha(0.3f));
  Image& logo = theme::Icon(splash, "", {.at = {0, 350}, .size = 900});
  logo.sprite = "logo";
  theme::Pulse(logo, 0.03f, 2.4f);
  theme::Sparkles(splash, "", {.at = {0, 350}, .size = {900, 520}});
  AddPour(splash, {0, -270});
  splash.imgProcess = AddBar(splash, -490);
}

void BuildView(Popup_Loading& loading) {
  Node& screen = theme::Sheet(loading);
  loading.trfScreen = screen;
  loading.mat = AddCloth(loading, screen);
  // The pour and the bar hang on a box of their own, so that PopIn is given them without the
  // cloth.
  Node& body = theme::Box(screen, "");
  AddPour(body, {0, 60});
  loading.imgProcess = AddBar(body, -170);
  theme::PopIn(body, body);
}

}  // namespace hexpour
