/*
 * Builds the tab bar: bands of colour for the ground, then three tabs, whose button, plate and
 * animator go into the fields of MenuHome. Those fields must be filled before MenuHome::Awake,
 * which dereferences the buttons. MenuHome::Select plays the clips by the names given here, "hide"
 * and "on", so the names must agree in both places.
 */
#include "game/screens/home/menu_home.h"
#include "game/theme/widgets.h"

namespace hexpour {
namespace {

struct Tab {
  UIButton& button;
  Image& plate;
  Animator& anim;
};

// The chosen tab stands up out of the bar, and shows its name.
Tab AddTab(Node& bar, std::string name, float x, const char* icon, const char* label) {
  constexpr float kTime = 0.25f;
  UIButton& button =
      theme::BareButton(bar, std::move(name), {.at = {x, 0}, .size = {310, MenuHome::kHeight}});
  button.Type = TypeButton::Lock;
  auto& plate = theme::Box(button, "", {.size = {320, 280}}).Add<Image>();
  theme::SkinAsButton(plate, Face::Blue);
  Node& picture = theme::Icon(button, icon, {.size = 124});
  Node& title = theme::Title(
      button, "",
      {.at = {0, -50}, .size = 46, .text = label, .outline = theme::ColorsOf(Face::Blue).outline});

  auto& anim = button.GetNode().Add<Animator>();
  // The plate has no track here, because Select disables its image for a tab that is not chosen.
  anim.AddClip("hide", kTime)
      .Y(picture, {{0, 46}, {kTime / 2, 0}})
      .Scale(picture, {{0, 1.2f}, {kTime / 2, 1}})
      .Scale(title, 0.0f);
  // Picks up where "hide" ends, with the picture at 0 and scale 1 and the title at scale 0, so the
  // picture does not jump.
  anim.AddClip("on", kTime)
      .Y(plate, {{0, -70}, {kTime, -28, Ease::OutBack}})
      .Y(picture, {{0, 0}, {kTime, 46, Ease::OutBack}})
      .Scale(picture, {{0, 1}, {kTime, 1.2f, Ease::OutBack}})
      .Scale(title, {{0, 0}, {kTime, 1, Ease::OutBack}});
  return {button, plate, anim};
}

}  // namespace

void BuildView(MenuHome& menu) {
  Node& bar = menu;
  bar.SetAnchors(theme::kBottomLeft, theme::kBottomRight);
  bar.SetOffsets({0, 0}, {0, MenuHome::kHeight});
  // An ink edge and a line of light along the top.
  for (const auto& [color, inset] : {std::pair{theme::kInk, 0}, {Rgb(0x4a5ac0), 7}, {theme::kNavy, 14}}) {
    auto& band = theme::Sheet(bar).Add<Image>();
    // Later bands lie over earlier ones and end lower: in a bar 170 high the tops are at 170, 163
    // and 156.
    band.GetNode().SetOffsets({0, 0}, {0, -inset});
    band.color = color;
    band.presses = Presses::Takes;
  }

  const Tab shop = AddTab(bar, "btnShop", -320, "shop", "Shop");
  menu.btnShop = shop.button;
  menu.imgShop = shop.plate;
  menu.animShop = shop.anim;
  const Tab home = AddTab(bar, "btnHome", 0, "home", "Home");
  menu.btnHome = home.button;
  menu.imgHome = home.plate;
  menu.animHome = home.anim;
  const Tab ranked = AddTab(bar, "btnRanked", 320, "cup_4", "League");
  menu.btnRanked = ranked.button;
  menu.imgRanked = ranked.plate;
  menu.animRanked = ranked.anim;
}

}  // namespace hexpour
