// The tower rises from a meadow in daylight, through the clouds and the dusk, to the stars.
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "game/meta/reward/reward_view.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/meta/win_streak/win_streak_control.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

using Tower = WinStreakControl;

// Canvas pixels from one window to the next. The steps share the whole height, so kStreakSteps of
// them come to 215 * 46 = 9890 pixels whatever their number.
constexpr float kStep = Tower::kStepPixels;
// From the middle of the screen to the window of the step that the camera is at.
constexpr Vec2 kFocus{-45, -170};
// Heights count from window 0.
constexpr float kGround = -420, kTop = kStreakSteps * kStep;
// The wall is 440 wide around x = 0 and ends at -220 and 220. A chest 210 wide starts at 230 and
// the balloon ends at -223, so both stay clear of it, on opposite sides.
constexpr float kChestX = 335, kBalloonX = -328;
constexpr float kWidestView = 1360;

// It fills the camera's view, and fits that view to the screen.
class Sky : public Graphic {
 public:
  // Takes presses over the whole view, so that a tap or drag between the tower's parts still lands
  // on something of the tower.
  explicit Sky(Tower& tower) : tower_(tower) { presses = Presses::Takes; }

  void Paint(Painter& painter) override {
    const Rect rect = GetNode().LocalRect();
    const float height = tower_->GetValue();
    // Both gradients have their stops at the same heights, so the two colors change in step. At
    // 0.35 the quad runs from 0xa8dcff at its lower edge to 0x4f7df0 at its upper one.
    const Color below = horizon_.Evaluate(height), above = zenith_.Evaluate(height);
    painter.Quad(painter.Find(Sprite(), rect.Size()),
                 {{{rect.At({0, 0}), {0, 0}, below},
                   {rect.At({0, 1}), {0, 1}, above},
                   {rect.At({1, 1}), {1, 1}, above},
                   {rect.At({1, 0}), {1, 0}, below}}},
                 {.opaque = true});
  }
  bool IsOpaque() const override { return true; }

  // What is far away passes at this share of the tower's speed.
  static constexpr float kParallax = 0.45f;
  // LateUpdate moves this node without a check, so AddSky sets it as it adds the sky.
  Ref<Node> distance;

 private:
  // Fits the camera and the sky as soon as the tower is shown, rather than leaving it to the first
  // LateUpdate.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 size = Popup_WinStreak::Instance()->GetNode().Size();
    // Half the window's height in world units, so that a canvas pixel of the tower is as large as
    // one of the window. A window 1920 high gives 1920 / 2 / 46, about 20.9.
    tower_->trfCamera->Get<Camera>()->SetOrthographicSize(size.y / 2 / Tower::kPixelsPerUnit);
    GetNode().SetSizeDelta(size);
    // The node is a child of the camera and would otherwise stand still in the view. At the top it
    // has sunk by 9890 * 0.45, about 4450 pixels, while the tower has passed by 9890.
    distance->SetAnchoredPosition({0, -tower_->GetValue() * kTop * kParallax});
  }

  Ref<Tower> tower_;
  Gradient zenith_{{0, Rgb(0x3f9bf5)}, {0.35f, Rgb(0x4f7df0)}, {0.65f, Rgb(0x7a55d6)}, {1, Rgb(0x171b5a)}};
  Gradient horizon_{{0, Rgb(0xd4f4ff)}, {0.35f, Rgb(0xa8dcff)}, {0.65f, Rgb(0xffb08a)}, {1, Rgb(0x6448c0)}};
};

Image& Picture(Node& parent, const char* name, Vec2 at, Vec2 size) {
  return theme::Box(parent, "", {.at = at, .size = size}).Add<Image>(fmt::format("tower/{}", name));
}

void AddSky(Tower& tower) {
  Node& node = tower.trfCamera->AddChild();
  // The camera is at z = -15, so this puts the sky at z = 15, behind the tower at z = 0.
  node.SetLocalPosition({0, 0, 30});
  node.SetLocalScale(1 / Tower::kPixelsPerUnit);
  Node& distance = *(node.Add<Sky>(tower).distance = node.AddChild());

  constexpr int kClouds = 11;
  constexpr float kSummit = kTop * Sky::kParallax;
  Clip& wind = distance.Add<Animator>().AddClip("wind", 16).Loop().Ambient();
  for (int i = 0; i < kClouds; ++i) {
    // Clouds alternate between right and left at 330, 375 or 420 pixels from the middle: the first
    // is at x = 330, the second at -375.
    const float side = i % 2 == 0 ? 1 : -1, x = side * (330 + 45 * (i % 3));
    const Color tint = Lerp(kWhite.WithAlpha(0.9f), Rgb(0xffc4dc, 0.4f), static_cast<float>(i) / kClouds);
    Node& cloud = theme::Icon(distance, "fx/cloud",
                              {.at = {x, 130 + 350 * i}, .size = 300 + 50.0f * (i % 4), .color = tint});
    // Each cloud drifts 60 pixels outward and is back at its start after 16 seconds, the length of
    // the clip, so the loop shows no jump.
    wind.X(cloud, {{0, x}, {8, x + side * 60, Ease::InOutSine}, {16, x, Ease::InOutSine}});
  }
  for (int i = 0; i < 6; ++i) {
    // The fields are 700 high but only 420 apart, so they overlap and leave no empty band between
    // them.
    theme::Sparkles(distance, "", {.at = {0, kSummit + 700 - 420 * i}, .size = {1150, 700}});
  }
  theme::Icon(distance, "fx/glow",
              {.at = {330, kSummit + 330}, .size = 520, .color = kWhite.WithAlpha(0.3f)});
  // At the top of the tower the distance has sunk by exactly kSummit, which leaves the moon 330
  // pixels above the middle of the view.
  Picture(distance, "moon", {330, kSummit + 330}, Vec2(200));
  Picture(distance, "hills", {0, -460}, {kWidestView, 440});
}

void AddMeadow(Node& site) {
  Picture(site, "tree", {-400, kGround + 70}, {170, 221});
  // The site is shifted by kFocus, so x = 45 is the middle of the screen. The lawn is centered
  // there to reach equally far to both sides.
  Picture(site, "lawn", {-kFocus.x, kGround - 300}, {kWidestView, 680});
  Picture(site, "gate", {0, kGround + 155}, {560, 330});
  Picture(site, "tree", {400, kGround + 90}, {220, 286});
}

void AddWalls(Node& site) {
  for (int step = 0; step <= kStreakSteps; ++step) {
    // Four pixels taller than a step, so that neighboring storeys overlap and no seam shows.
    Picture(site, "storey", {0, step * kStep}, {440, kStep + 4});
  }
  constexpr int kBands[] = {2, 1, 0, 5, 6};
  for (int step = 1; step <= kStreakSteps; ++step) {
    const int chest = step / kWinsPerStreakChest;
    if (step % kWinsPerStreakChest == 0) {
      // Half a step below the chest's window, between two storeys. Chest 1 takes entry 1 of
      // kBands, and chest 5 wraps around to entry 0.
      Picture(site, "ledge", {0, (step - 0.5f) * kStep - 4}, {490, 84}).color =
          theme::kTileColors[kBands[chest % std::size(kBands)]];
    } else if ((step + chest) % 3 == 1) {
      // Ivy grows at steps 1, 8, 10 and 17, and so on: in the first gap between chests, not in the
      // second, and again in the third. Even steps have it on the left, odd ones on the right.
      Picture(site, "ivy", {step % 2 == 0 ? -178 : 182, step * kStep + 30}, {120, 210});
    }
  }
  theme::Sway(theme::Icon(site, "flame", {.at = {0, kTop + 550}, .size = 130}));
  Picture(site, "roof", {0, kTop + 310}, {560, 440});
}

// A channel up the wall, which fills with gold from window to window.
Node& AddChannel(Node& site) {
  const auto strip = [](Node& parent, float x, Vec2 size, Color color) -> Node& {
    Node& node = theme::Box(parent, "", {.at = {x, 0}, .size = size});
    // The pivot at the foot makes a strip grow upward only, from window 0.
    node.SetPivot(theme::kBottom);
    node.Add<Image>().color = color;
    return node;
  };
  strip(site, 0, {56, kTop}, theme::kInk);
  strip(site, 0, {38, kTop}, Rgb(0x46539f));
  Node& bar = site.AddChild();
  // ShowHeight scales the bar by kBarScalePerStep for each step, so the strips are shorter by that
  // factor. At step 7 the scale is 22.4, and 22.4 * kStep / 3.2 is 7 steps, the height of window
  // 7.
  const float height = kStep / Tower::kBarScalePerStep;
  strip(bar, 0, {38, height}, theme::kGold);
  strip(bar, -7, {10, height}, Rgb(0xffefa0));
  return bar;
}

void AddWindow(Tower& tower, Node& site, int step) {
  const Vec2 at{0, step * kStep};
  Image& window = Picture(site, "window_unlit", at, {184, 175});
  if (step == 0) {
    theme::Icon(window, "flame", {.at = {0, 4}, .size = 80});
  } else {
    theme::Title(window, "", {.at = {0, 5}, .size = 64, .text = std::to_string(step)});
  }
  // Reach and LightWindow use the step as the index into both lists, so windows have to be added
  // from step 0 up without a gap.
  tower.sprWindowns.push_back(window);
  tower.vfxWindowns.push_back(theme::Burst(site, "", at, 190));
}

void AddChest(Tower& tower, Node& site, int index) {
  // With three wins to a chest, index 0 stands at window 3 and index 1 at window 6.
  const float y = (index + 1) * kWinsPerStreakChest * kStep;
  auto& chest = Spawn<UIButtonWorldChest>(site, fmt::format("UIButtonWorldChest[{}]", index));
  chest.GetNode().SetAnchoredPosition({kChestX, y + 10});
  chest.valueReward = index + 1;
  // The names are easily confused: chestOpened is the taken look, and chestOpen the ready one. The
  // order here is that of sprRewardOnOffLock.
  chest.chestOpened = tower.sprRewardOnOffLock[0];
  chest.chestOpen = tower.sprRewardOnOffLock[1];
  chest.chestLock = tower.sprRewardOnOffLock[2];
  tower.btnChests.push_back(chest);
  tower.sprRewards.push_back(chest.render);
}

void AddBalloon(Tower& tower, Node& site) {
  tower.trfAnim = theme::Box(site, "", {.at = {kBalloonX, 0}});
  // The drift has a node of its own, because ShowHeight sets the height of trfAnim and the clip's
  // Y track would overwrite it.
  Node& craft = tower.trfAnim->AddChild();
  Picture(craft, "balloon", {0, 110}, {210, 340});
  tower.imgAvatar = theme::Icon(craft, "avatar/1", {.at = {0, 22}, .size = 104});
  Picture(craft, "basket", {0, -46}, {150, 80});
  craft.Add<Animator>()
      .AddClip("drift", 4)
      .Y(craft, {{0, 0}, {2, 26, Ease::InOutSine}, {4, 0, Ease::InOutSine}})
      .Turn(craft, {{0, -2}, {1.5f, 3, Ease::InOutSine}, {4, -2, Ease::InOutSine}})
      .Loop()
      .Ambient();
}

// It is shown at twice these sizes.
void AddBubble(Tower& tower, Node& site) {
  constexpr float kTail = 0.3f * kBubbleUnit;
  Node& bubble = *(tower.trfBubble = theme::Box(site, "trfBubble"));
  // The lower right corner is the origin of the positions in kLayouts, and it stays in place as
  // ActiveBubble scales and resizes the bubble.
  bubble.SetPivot(theme::kBottomRight);
  const auto tail = [&](float size, Color color) {
    const Vec2 at{-0.38f * kBubbleUnit, kTail + 2};
    theme::Panel(bubble,
                 {.at = at, .anchor = theme::kBottomRight, .size = Vec2(size), .color = color, .radius = 3})
        .GetNode()
        .SetLocalEulerAngles({0, 0, 45});
  };
  // The tail is a square turned by 45 degrees, drawn in two layers around the plate. The dark one
  // goes under the plate as an outline; the smaller white one goes over it and hides the plate's
  // edge where the two join.
  tail(30, theme::kInk);
  Node& plate = theme::Panel(bubble, {.color = kWhite, .radius = 22, .outlined = true});
  plate.Stretch();
  plate.SetOffsets({-4, kTail}, {4, 0});
  tail(23, kWhite);

  const auto item = [&](Ref<Node>& view, RewardKind kind, const char* name) -> Text& {
    view = theme::Box(bubble, "", {.anchor = theme::kBottomRight});
    theme::Icon(*view, RewardIcon(kind), {.at = {0, 9}, .size = 46});
    return theme::Label(*view, name, {.at = {0, -24}, .box = {66, 0}, .size = 19});
  };
  tower.txtCoin = item(tower.trfCoin, RewardKind::Coins, "txtCoin");
  tower.txtLive = item(tower.trfLive, RewardKind::Minutes, "txtLive");
  tower.txtHammer = item(tower.trfHammer, RewardKind::Hammers, "txtHammer");
  tower.txtGlove = item(tower.trfGlove, RewardKind::Gloves, "txtGlove");
  tower.txtRefresh = item(tower.trfRefresh, RewardKind::Refreshes, "txtRefresh");
  // ActiveBubble hangs the bubble from a chest, and chests are added before the walls and windows,
  // so it needs an order of its own to be drawn over them. This runs last, to find all the parts.
  for (Graphic* part : bubble.GetInChildren<Graphic>(/*includeInactive=*/true)) part->world.order = 1;
}

}  // namespace

void BuildView(UIButtonWorldChest& chest) {
  constexpr float kSize = 210;
  Node& node = chest;
  node.SetSizeDelta(Vec2(kSize));
  // The tap area is the chest's own node, so it stays still while the picture hops.
  node.Add<Graphic>().presses = Presses::Takes;
  chest.trfReady = node.AddChild();
  theme::Rays(*chest.trfReady, {0, 10}, 520);
  Picture(node, "balcony", {16, -162}, {280, 170});
  chest.render = theme::Icon(node, "chest_closed", {.size = kSize});
  Node& box = *chest.render;
  chest.particle = theme::Sparkles(node, "", {.size = Vec2(kSize + 40)});
  // Show starts the sparkles for a ready chest; playing on enable would also light up locked ones
  // each time the tower opens.
  chest.particle->playOnEnable = false;

  // The same hop draws the eye to a ready chest and, once, answers the tap.
  const auto hop = [&box](Clip& clip) -> Clip& {
    return clip.Y(box, {{0, 0}, {0.18f, 34, Ease::OutQuad}, {0.6f, 0, Ease::OutBounce}});
  };
  // The hop takes 0.6 of the clip's 1.5 seconds, and the rest is a pause. The animator sits on
  // trfReady, which Show keeps active only for a ready chest.
  hop(chest.trfReady->Add<Animator>().AddClip("beckon", 1.5f)).Loop().Ambient();
  chest.anim = node.Add<Animator>();
  hop(chest.anim->AddClip("open", 0.6f)).On("OnShow", "open");
}

void BuildView(WinStreakControl& tower) {
  Node& root = tower;
  root.SetLayer(Tower::kLayer);
  tower.sprWindownOnOff = {"tower/window_lit", "tower/window_unlit"};
  // Set before AddChest, which hands these three looks to each chest.
  tower.sprRewardOnOffLock = {"icon/chest_open", "icon/chest_ready", "icon/chest_closed"};
  tower.trfCamera = root.AddChild();
  auto& camera = tower.trfCamera->Add<Camera>();
  camera.layer = Tower::kLayer;
  camera.sortingOrder = Tower::kSortingOrder;
  AddSky(tower);

  Node& site = root.AddChild();
  // At value 0 the camera is at y = -15, so window 0 appears 45 pixels left of the middle of the
  // screen and 170 below it. Camera and windows both rise 215 units to the top, so the last window
  // appears at the same place at value 1.
  site.SetLocalPosition(Vec3(kFocus / Tower::kPixelsPerUnit + Vec2(0, Tower::kBottom), 0));
  site.SetLocalScale(1 / Tower::kPixelsPerUnit);
  // Added before the walls, which therefore cover the inner end of each balcony: it begins at x =
  // 211, and the wall reaches to 220.
  for (int chest = 0; chest < kStreakChests; ++chest) AddChest(tower, site, chest);
  AddWalls(site);
  AddMeadow(site);
  tower.trfProcess = AddChannel(site);
  // After the channel, so that the windows lie over the bar that fills behind them.
  for (int step = 0; step <= kStreakSteps; ++step) AddWindow(tower, site, step);
  AddBalloon(tower, site);
  AddBubble(tower, site);

  root.Add<CanvasGroup>();
  root.Add<Animator>().AddClip("open", 0.15f).Alpha(root, {{0, 0}, {0.15f, 1}});
}

}  // namespace hexpour
