/*
 * Builds the home screen and fills the fields that UIMainMenu works with. BuildView lays out the
 * background first, then the play row, the two columns of features, the top row and the intros, so
 * that later parts lie over earlier ones. The columns share AddFeature, which returns the pieces
 * for the caller to store in the menu. Texts, fills and badges get their live values later, from
 * the methods of UIMainMenu, which expect these fields to be set.
 */
#include "engine/scene/scene.h"
#include "game/screens/home/home_parts.h"
#include "game/screens/home/home_stage.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

// Measured from the top edge, hence negative; kPlayRow counts upwards from the bottom edge.
constexpr float kTopRow = -95;
constexpr float kPlayRow = 335;
constexpr float kPathRow = 545;

// Centred under the portrait; it grows to the right for a long name.
class NamePlate : public Component {
 public:
  // The title is made inside the plate, so the plate must exist first. Members are initialised in
  // the order of their declaration, which means that plate_ has to stay declared above name_.
  explicit NamePlate(Node& portrait)
      : plate_(theme::Panel(portrait, {.color = theme::kInk, .radius = kLeast.y / 2}).GetNode()),
        name_(theme::Title(*plate_, "txtName", {.at = {0, 1}, .size = 34})) {}

  Text& Name() const { return *name_; }

 private:
  static constexpr Vec2 kLeast{156, 52};

  // Measured again in every late update, because the name can change while the screen is shown. A
  // name 100 wide needs 132 and gets the least width, 156, with no shift. One 200 wide gets 232
  // and moves right by 38, so its left edge stays at -78 and only the right one moves.
  void LateUpdate() override {
    const float width = std::max(kLeast.x, name_->Bounds().Size().x + 32);
    plate_->SetSizeDelta({width, kLeast.y});
    plate_->SetAnchoredPosition({(width - kLeast.x) / 2, -92});
  }

  Ref<Node> plate_;
  Ref<Text> name_;
};

void AddTopRow(UIMainMenu& menu) {
  menu.btnProfile =
      theme::Button(menu, "btnProfile",
                    {.at = {95, kTopRow}, .anchor = theme::kTopLeft, .size = {140, 150}, .face = Face::Gold});
  menu.imgAvatar =
      theme::Icon(*menu.btnProfile, "avatar/1", {.at = {0, 7}, .size = 116, .name = "imgAvatar"});
  // The component sits on the profile button and gives out its text, so UIMainMenu sets the name
  // without knowing about the plate.
  menu.txtName = menu.btnProfile->GetNode().Add<NamePlate>(*menu.btnProfile).Name();
  menu.vfxProfile = theme::Burst(*menu.btnProfile, "", {0, 0});

  menu.btnLive = theme::BareButton(menu, "btnLive", {{-122, kTopRow}, theme::kTop, UIHeart::kSize});
  menu.uiHeart = UIHeart::AddTo(*menu.btnLive, {}, /*plus=*/true);
  const Vec2 coinSize{262, 80};
  menu.btnCoin = theme::BareButton(menu, "btnCoin", {{203, kTopRow}, theme::kTop, coinSize});
  menu.txtCoin = theme::Counter(*menu.btnCoin, "txtCoin", {.size = coinSize, .plus = true});
  menu.btnSetting = theme::Button(menu, "btnSetting",
                                  {.at = {-78, kTopRow},
                                   .anchor = theme::kTopRight,
                                   .size = {116, 124},
                                   .face = Face::Blue,
                                   .icon = "gear"});
}

// A medallion in one of the two side columns, with a caption on a bar.
struct Feature {
  // References to parts that already stand in the scene; this struct only carries them to the
  // caller.
  UIButton& button;
  Image& bar;
  Text& caption;
};

struct FeatureOptions {
  // The callers fill these by position, so a change in the order here has to be made in each of
  // their lists too.
  Vec2 column;
  int row;
  const char* icon;
  Face face;
  // Without a name the bar is simply full.
  std::string bar, caption;
};

Feature AddFeature(Node& parent, std::string name, const FeatureOptions& options) {
  // The offset points inwards from whichever side the column is on. Rows 0, 1 and 2 stand at -345,
  // -577 and -809.
  const Vec2 at{options.column == theme::kTopLeft ? 110 : -110, -345 - 232 * options.row};
  UIButton& button = theme::BareButton(parent, std::move(name), {at, options.column, {180, 200}});
  theme::Icon(button, "skin/medallion", {.at = {0, 16}, .size = 166});
  // The last value grows with the row, 2.6, 3.0 and 3.4, so that neighbours in a column do not
  // sway in step.
  theme::Sway(theme::Icon(button, options.icon, {.at = {0, 26}, .size = 132}), 4, 2.6f + 0.4f * options.row);
  Image& bar =
      theme::Bar(button, options.bar, {.at = {0, -68}, .width = 188, .height = 56, .face = options.face});
  if (options.bar.empty()) bar.fill = 1;
  // The caption's box is 172 wide on a bar of 188, which keeps the text 8 away from either end.
  return {button, bar, theme::Title(button, options.caption, {.at = {0, -67}, .box = {172, 0}, .size = 36})};
}

Node& AddNotice(Node& button, std::string name) {
  Node& notice = theme::Badge(button, std::move(name), {.at = {-22, -26}, .size = Vec2(58), .text = "!"});
  theme::Pulse(notice, 0.16f, 0.9f);
  // Hidden until one of the OnNotice methods of UIMainMenu finds a reason to show it.
  notice.SetActive(false);
  return notice;
}

void AddLeftColumn(UIMainMenu& menu) {
  const Feature piggy = AddFeature(
      menu, "btnPiggy", {theme::kTopLeft, 0, "piggy", Face::Green, "imgProcessPiggy", "txtProcessPiggy"});
  menu.btnPiggy = piggy.button;
  menu.imgProcessPiggy = piggy.bar;
  menu.txtProcessPiggy = piggy.caption;

  const Feature spin = AddFeature(
      menu, "btnSpin", {theme::kTopLeft, 1, "wheel", Face::Green, "imgProcessSpin", "txtProcessSpin"});
  menu.btnSpin = spin.button;
  menu.imgProcessSpin = spin.bar;
  menu.txtProcessSpin = spin.caption;
  menu.trfNotiSpin = AddNotice(spin.button, "trfNotiSpin");

  const Feature streak =
      AddFeature(menu, "btnWinStreak",
                 {theme::kTopLeft, 2, "flame", Face::Violet, "imgValueWinStreak", "txtValueWinStreak"});
  menu.btnWinStreak = streak.button;
  menu.imgValueWinStreak = streak.bar;
  menu.txtValueWinStreak = streak.caption;
}

void AddRightColumn(UIMainMenu& menu) {
  const Feature daily = AddFeature(menu, "btnDaily", {theme::kTopRight, 0, "gift", Face::Blue});
  menu.btnDaily = daily.button;
  // A fixed text, so neither the caption nor the bar needs a name or a field in the menu.
  daily.caption.SetText("Daily");
  menu.trfNotiDaily = AddNotice(daily.button, "trfNotiDaily");

  // The empty string leaves the bar full, while the caption is named and kept, because
  // UIMainMenu::Awake attaches a countdown to it.
  const Feature tasks =
      AddFeature(menu, "btnArchirment", {theme::kTopRight, 1, "trophy", Face::Blue, "", "txtCDArchirment"});
  menu.btnArchirment = tasks.button;
  menu.txtCDArchirment = tasks.caption;
  menu.trfNoticeArchirment = AddNotice(tasks.button, "trfNoticeArchirment");

  const Feature pass =
      AddFeature(menu, "btnBattlePass",
                 {theme::kTopRight, 2, "swords", Face::Gold, "imgValueBattlePass", "txtValueBattlePass"});
  menu.btnBattlePass = pass.button;
  menu.imgValueBattlePass = pass.bar;
  menu.txtValueBattlePass = pass.caption;
}

UIButton& AddSideButton(Node& parent, std::string name, float x, Face face, const char* icon,
                        const char* label) {
  UIButton& button =
      theme::Button(parent, std::move(name),
                    {.at = {x, kPlayRow}, .anchor = theme::kBottom, .size = {168, 172}, .face = face});
  // Picture and label are placed by hand, one above the middle and one below.
  theme::Icon(button, icon, {.at = {0, 32}, .size = 96});
  theme::Title(button, "",
               {.at = {0, -36}, .size = 38, .text = label, .outline = theme::ColorsOf(face).outline});
  return button;
}

void AddPlayRow(UIMainMenu& menu) {
  // The pulse works on this holder, and the button inside follows it.
  Node& holder = theme::Box(menu, "", {.at = {0, kPlayRow}, .anchor = theme::kBottom});
  theme::Pulse(holder, 0.03f, 1.6f);
  menu.btnPlay = theme::Button(holder, "btnPlay", {.size = {530, 190}, .labelName = "txtLevel"});
  menu.txtLevel = theme::LabelOf(*menu.btnPlay);
  Image& face = *menu.btnPlay->GetNode().Get<Image>();
  // The gleam crosses from 0 to 1 between 2.2 and 3.2 seconds, so only the last second of each
  // round sweeps. The callback keeps a reference to the image, which sits on the same node as the
  // animator.
  face.GetNode()
      .Add<Animator>()
      .AddClip("shine", 3.2f)
      .Track({{2.2f, 0}, {3.2f, 1}}, [&face](float at) { face.shineLocation = at; })
      .Loop()
      .Ambient();

  // The play button reaches 265 to either side and these begin at 294, which leaves a gap of 29
  // for the pulse to grow into.
  menu.btnRemoveAds = AddSideButton(menu, "btnRemoveAds", -378, Face::Blue, "no_ads", "No Ads");
  menu.btnClassicMode = AddSideButton(menu, "btnClassicMode", 378, Face::Violet, "infinity", "Endless");
}

// Hidden: nothing pages through the buildings.
UIButton& AddBuildingArrow(Node& parent, std::string name, float side) {
  UIButton& arrow = theme::BareButton(parent, std::move(name), {.at = {side * 230, -130}, .size = Vec2(110)});
  // One picture serves both arrows: side -1 turns it by 90 degrees and side 1 by -90.
  theme::Icon(arrow, "arrow", {.size = 90}).GetNode().SetLocalEulerAngles({0, 0, -90 * side});
  arrow.SetActive(false);
  return arrow;
}

}  // namespace

void BuildView(UIMainMenu& menu) {
  menu.GetNode().Stretch();
  // The stage is no part of the interface, so this keeps presses from the board.
  menu.GetNode().Add<Graphic>().presses = Presses::Takes;
  // Spawned under the root and not under the menu, so hiding the menu does not hide it; OnEnable
  // and OnDisable of UIMainMenu switch it.
  menu.stage = Spawn<HomeStage>(Root());
  menu.stage->frame = menu.GetNode();

  theme::Icon(menu, "", {.at = {0, -310}, .anchor = theme::kTop, .size = 500}).sprite = "logo";
  menu.btnPreBuilding = AddBuildingArrow(menu, "btnPreBuilding", -1);
  menu.btnNextBuilding = AddBuildingArrow(menu, "btnNextBuilding", 1);
  AddLevelPath(menu, kPathRow);
  AddPlayRow(menu);
  AddLeftColumn(menu);
  AddRightColumn(menu);
  AddTopRow(menu);
  AddIntros(menu);
}

}  // namespace hexpour
