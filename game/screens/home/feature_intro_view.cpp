// A feature that has just opened is shown large, and then its icon flies to where its button will be.
#include "engine/ui/canvas.h"
#include "game/foundation/widgets/animation_event_ui.h"
#include "game/screens/home/home_parts.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

constexpr int kOverDialogs = 11;
// Seconds into the clip: the icon sets off at 1.8, reaches the button at 2.3 and has shrunk away
// at 2.45, when the clip ends.
constexpr float kLeaves = 1.8f, kLands = 2.3f, kEnds = 2.45f;

// Holds what differs between the intros. The member pointers let AddIntro set the right flag and
// play the right sound without a branch for each feature.
struct Intro {
  const char *name, *icon, *title, *text;
  bool AnimationEventUI::*flag;
  void (AnimationEventUI::*sound)();
};

constexpr Intro kWinStreak{"trfIntroWinStreak",
                           "flame",
                           "WIN STREAK",
                           "Win levels in a row\nto climb for chests!",
                           &AnimationEventUI::IsWinStreak,
                           &AnimationEventUI::SFXFlag};
constexpr Intro kBattlePass{"trfIntroBattlePass",
                            "swords",
                            "BATTLE PASS",
                            "Every win brings\nthe next reward closer!",
                            &AnimationEventUI::IsBattlePass,
                            &AnimationEventUI::SFXSword};

// Builds one intro, hidden at first. The scenery fades as a whole through its CanvasGroup, while
// the icon hangs on the root beside it and so stays visible for its flight. The clip drives
// AnimationEventUI in a fixed order: SetupMove at the start, the sound, the move, ActiveBtnClassic
// on landing and ActiveFalse at the end.
Node& AddIntro(Node& parent, const Intro& intro, Node& button) {
  Node& root = theme::Sheet(parent, intro.name);
  root.SetActive(false);
  Node& scenery = theme::Sheet(root);
  scenery.Add<CanvasGroup>();
  theme::Dim(scenery).color.a = 0.93f;
  theme::Rays(scenery, {0, 38}, 1000);
  theme::Sparkles(scenery, "", {.at = {0, 38}, .size = {700, 560}});
  // This is the parent of the node that Ribbon returns, so scaling it carries both.
  Node& ribbon = *theme::Ribbon(scenery, "", intro.title, {.size = {860, 200}}).GetNode().Parent();
  theme::Title(scenery, "", {.at = {0, -290}, .size = 72, .text = "New event!", .color = theme::kGold});
  theme::Title(scenery, "", {.at = {0, -420}, .size = 56, .text = intro.text});
  Node& icon = theme::Icon(root, intro.icon, {.size = 420});

  auto& events = root.Add<AnimationEventUI>();
  events.*intro.flag = true;
  events.rectTarget = button;
  // The flight has to last as long as its stretch of the clip, 2.3 - 1.8 = 0.5 seconds, or the
  // icon would not land when the button's events fire.
  events.time = kLands - kLeaves;
  events.rectIcon = icon;
  events.rectRibbon = ribbon;
  events.rect = theme::Box(root, "");
  // A child of the button, not of the intro: it goes off where the icon lands and does not depend
  // on the intro, whose clip ends 0.15 seconds later.
  ParticleSystem& burst = theme::Burst(button, "", {0, 20});

  events.anim = root.Add<Animator>();
  events.anim->realTime = true;
  // While it flies, the icon shrinks to 0.31 of its 420, about 130, and the scenery fades during
  // the first 0.3 seconds of that flight.
  events.anim->AddClip("show", kEnds)
      .Alpha(scenery, {{0, 0}, {0.2f, 1}, {kLeaves, 1}, {kLeaves + 0.3f, 0}})
      .Scale(ribbon, {{0.1f, 0}, {0.4f, 1, Ease::OutBack}})
      .Scale(icon,
             {{0, 0}, {0.45f, 1, Ease::OutBack}, {kLeaves, 1}, {kLands, 0.31f, Ease::OutQuad}, {kEnds, 0}})
      .Event(0, [&events] { events.SetupMove(); })
      .Event(0.2f, [&events, sound = intro.sound] { (events.*sound)(); })
      .Event(kLeaves, [&events] { events.MoveAnchorPosition(); })
      .Event(kLands,
             [&events, &burst] {
               events.ActiveBtnClassic();
               burst.Play();
             })
      .Event(kEnds, [&events] { events.ActiveFalse(); });
  return root;
}

}  // namespace

void AddIntros(UIMainMenu& menu) {
  Node& overlay = theme::Sheet(menu);
  overlay.Add<Canvas>(kOverDialogs);
  menu.trfIntroWinStreak = AddIntro(overlay, kWinStreak, *menu.btnWinStreak);
  menu.trfIntroBattlePass = AddIntro(overlay, kBattlePass, *menu.btnBattlePass);
  // Added after the intros, so it lies over them too. While active, its Graphic takes the presses
  // that would otherwise reach what is below.
  menu.trfPending = theme::Sheet(overlay, "trfPending");
  menu.trfPending->Add<Graphic>().presses = Presses::Takes;
}

}  // namespace hexpour
