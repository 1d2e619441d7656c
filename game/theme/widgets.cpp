/*
 * Builds the stock pieces of the interface by composition: Box and Sheet make bare nodes, the
 * simple builders put an image or a text on them, and larger pieces such as Counter, Bar and
 * Button combine those. Sizes must be right when a piece is built, because borders, press margins,
 * wrapping and inner offsets are worked out once from them and do not follow a later resize.
 * Functions that return an inner text or image leave the caller to reach the outer node through
 * its parent.
 */
#include "game/theme/widgets.h"

#include <fmt/core.h>

#include "engine/ui/scroll_view.h"

namespace hexpour::theme {
namespace {

constexpr float kSmallestTarget = 110;
constexpr float kButtonLip = 16;

// The round skins are 96 pixels across.
Border RoundBorder(float radius) { return {47, 47, 47, 47, radius / 48}; }

Text& AddText(Node& node, const std::string& content, TextStyle style, float size, Vec2 align, Color color) {
  auto& text = node.Add<Text>(content);
  text.style = style;
  text.style.size = size;
  text.style.align = align;
  // A box needs both a width and a height to wrap. With a height of 0, as in buttons and counters,
  // the text stays on one line.
  text.style.wrap = node.Size().x > 0 && node.Size().y > 0;
  text.color = color;
  return text;
}

void TakePresses(Graphic& graphic) {
  graphic.presses = Presses::Takes;
  // Small controls get a margin that brings their press area up to 110 pixels: one 64 wide gains
  // 23 on each side. A side already that long gains nothing, since max stops the margin from going
  // negative.
  graphic.pressMargin = glm::max(kSmallestTarget - graphic.GetNode().Size(), 0.0f) / 2.0f;
}

}  // namespace

Node& Box(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  // Both anchors are the same point, so the size delta is the node's actual size and does not
  // depend on the parent's.
  node.SetAnchors(place.anchor, place.anchor);
  node.SetAnchoredPosition(place.at);
  node.SetSizeDelta(place.size);
  return node;
}

Node& Sheet(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Stretch();
  return node;
}

Sprite IconSprite(std::string_view icon) {
  return icon.find('/') == std::string_view::npos ? fmt::format("icon/{}", icon) : std::string(icon);
}

Image& Icon(Node& parent, std::string_view icon, const IconOptions& options) {
  auto& image = Box(parent, options.name, {options.at, options.anchor, Vec2(options.size)})
                    .Add<Image>(IconSprite(icon));
  image.color = options.color;
  image.preserveAspect = true;
  return image;
}

Image& Panel(Node& parent, const PanelOptions& options) {
  Node& node = Box(parent, options.name, {options.at, options.anchor, options.size});
  auto& image = node.Add<Image>(options.outlined ? "skin/pill" : "skin/round");
  image.border = RoundBorder(options.radius);
  image.color = options.color;
  return image;
}

Image& Capsule(Node& parent, std::string name, Face face, const Place& place) {
  auto& image =
      Box(parent, std::move(name), place).Add<Image>(fmt::format("skin/gloss_{}", ColorsOf(face).name));
  // Half the shorter side gives fully round ends whichever way the capsule lies.
  image.border = RoundBorder(std::min(place.size.x, place.size.y) / 2);
  return image;
}

Image& Dim(Node& parent, std::string name) {
  auto& dim = Sheet(parent, std::move(name)).Add<Image>();
  dim.color = kDim;
  dim.presses = Presses::Takes;
  return dim;
}

Text& Label(Node& parent, std::string name, const LabelOptions& options) {
  Node& node = Box(parent, std::move(name), {options.at, options.anchor, options.box});
  return AddText(node, options.text, kPlain, options.size, options.align, options.color);
}

Text& Title(Node& parent, std::string name, const TitleOptions& options) {
  Node& node = Box(parent, std::move(name), {options.at, options.anchor, options.box});
  return AddText(node, options.text, Outlined(options.outline), options.size, options.align, options.color);
}

Sprite ButtonSprite(Face face) { return fmt::format("skin/button_{}", ColorsOf(face).name); }

// Reads the node's height, so the size must be set before this is called. The border is at full
// scale at 150 pixels and stops growing at 1.15, reached at 172.5. Calling it again with another
// face swaps the sprite.
void SkinAsButton(Image& image, Face face) {
  image.sprite = ButtonSprite(face);
  image.border = {.left = 60,
                  .bottom = 72,
                  .right = 60,
                  .top = 60,
                  .scale = std::min(image.GetNode().Size().y / 150, 1.15f)};
  TakePresses(image);
}

Node& ButtonFace(Node& parent, std::string name, const ButtonOptions& options) {
  Node& node = Box(parent, std::move(name), {options.at, options.anchor, options.size});
  auto& skin = node.Add<Image>();
  SkinAsButton(skin, options.face);

  // The skin has a lip along its bottom, so content is centred on the face above it. At a height
  // of 150 the scale is 1, the lift is 8 and the face is 134 high.
  const float lift = kButtonLip * skin.border.scale / 2;
  const float height = options.size.y - 2 * lift;
  const bool labelled = !options.label.empty() || !options.labelName.empty();
  const float iconSize =
      options.icon.empty() ? 0 : std::min(height, options.size.x) * (labelled ? 0.64f : 0.72f);
  // What is left for the label after the icon and some padding. A 420 x 150 button with an icon of
  // about 86 leaves about 281.
  const float room = options.size.x - height * 0.4f - iconSize;
  float textWidth = 0;
  if (labelled) {
    // The label moves right by half the icon and the icon moves left by half the text, which
    // centres the two as one group. Without an icon the label is simply in the middle.
    Text& label = Title(node, options.labelName,
                        {.at = {iconSize / 2, lift},
                         .box = {room, 0},
                         .size = height * 0.48f,
                         .text = options.label,
                         .outline = ColorsOf(options.face).outline});
    // The icon keeps close to a fixed label, and clear of one that changes.
    if (iconSize > 0)
      textWidth = options.labelName.empty() ? std::min(label.Bounds().Size().x + 20, room) : room;
  }
  if (iconSize > 0) Icon(node, options.icon, {.at = {-textWidth / 2, lift}, .size = iconSize});
  return node;
}

UIButton& Button(Node& parent, std::string name, const ButtonOptions& options) {
  return ButtonFace(parent, std::move(name), options).Add<UIButton>();
}

UIButton& BareButton(Node& parent, std::string name, const Place& place) {
  Node& node = Box(parent, std::move(name), place);
  TakePresses(node.Add<Graphic>());
  return node.Add<UIButton>();
}

UIButton& CloseButton(Node& parent, std::string name, Vec2 at, Vec2 anchor) {
  return Button(parent, std::move(name),
                {.at = at, .anchor = anchor, .size = {112, 118}, .face = Face::Red, .icon = "close"});
}

// Inactive nodes count too, so a label can be found while its widget is hidden. The widget must
// hold at least one text, as the first is taken without a check.
Text& LabelOf(const Node& widget) { return *widget.GetInChildren<Text>(/*includeInactive=*/true).at(0); }

Image& Bar(Node& parent, std::string name, const BarOptions& options) {
  const Vec2 size(options.width, options.height);
  Node& track =
      Panel(parent,
            {.at = options.at, .anchor = options.anchor, .size = size, .color = kInk, .radius = size.y / 2});
  // The capsule gets its final size up front because its round border is derived from it: in a 68
  // high track the fill is 64 high with a radius of 32. Stretching it then ties it to the track
  // with a 2 pixel rim.
  Image& fill = Capsule(track, std::move(name), options.face, {.size = size - 4.0f});
  fill.GetNode().Stretch(Vec2(2));
  fill.fillMode = FillMode::Capsule;
  fill.fill = 0;
  return fill;
}

Node& Badge(Node& parent, std::string name, const BadgeOptions& options) {
  Node& badge = Capsule(parent, std::move(name), options.face, {options.at, options.anchor, options.size});
  // The text follows the badge's height but never drops below 34, a floor that takes over under a
  // height of about 55.
  Title(badge, options.labelName,
        {.box = {options.size.x - 12, 0},
         .size = std::max(options.size.y * 0.62f, 34.0f),
         .text = options.text,
         .outline = ColorsOf(options.face).outline});
  return badge;
}

Text& Counter(Node& parent, std::string name, const CounterOptions& options) {
  const float height = options.size.y;
  Node& plate = Panel(parent, {.at = options.at,
                               .anchor = options.anchor,
                               .size = options.size,
                               .color = kCream,
                               .radius = height / 2,
                               .outlined = true});
  // The icon is larger than the plate and hangs over its left end: at a height of 80 it is 104
  // across and sticks out by 28. It must stay the plate's first child, since IconOf finds it by
  // that.
  Icon(plate, options.icon, {.at = {height * 0.3f, 0}, .anchor = kLeft, .size = height * 1.3f});
  if (options.plus) {
    auto& plus =
        Box(plate, "", {{-height * 0.36f, 0}, kRight, {height * 0.86f, height * 0.94f}}).Add<Image>();
    SkinAsButton(plus, Face::Green);
    Icon(plus, "plus", {.at = {0, height * 0.05f}, .size = height * 0.54f});
  }
  // Margins for the icon and the plus. At 280 x 80 with a plus they are 80 and 68, so the text has
  // 132 and sits 6 right of centre. Without one the right margin falls to 24 and the text has 176.
  const float left = height, right = height * (options.plus ? 0.85f : 0.3f);
  return Label(plate, std::move(name),
               {.at = {(left - right) / 2, 0},
                .box = {options.size.x - left - right, 0},
                .size = height * 0.62f,
                .text = "0"});
}

Node& IconOf(const Text& counter) { return *counter.GetNode().Parent()->Children().front(); }

Text& Ribbon(Node& parent, std::string name, std::string title, const Place& place) {
  auto& ribbon = Box(parent, "", place).Add<Image>("skin/ribbon");
  // The measures below are for a ribbon 230 high and scale with the height asked for; the width
  // alters just the room for the title.
  const float scale = place.size.y / 230;
  ribbon.border = {.left = 200, .right = 200, .scale = scale};
  Text& text = Title(ribbon, std::move(name),
                     {.at = {0, 26 * scale},
                      .box = {place.size.x - 290 * scale, 156 * scale},
                      .size = 96 * scale,
                      .text = std::move(title),
                      .outline = ColorsOf(Face::Red).outline});
  // The box has a height, for which Title turns wrapping on; a ribbon's title has to stay on one
  // line.
  text.style.wrap = false;
  text.style.lineHeight = 1;
  return text;
}

ScrollView& Scroll(Node& parent, std::string name, const Place& place, float contentHeight) {
  return ScrollView::AddTo(Box(parent, std::move(name), place), contentHeight);
}

Scrollbar& ScrollTrack(Node& parent, std::string name, const Place& place) {
  Image& track = Panel(parent, {.at = place.at,
                                .anchor = place.anchor,
                                .size = place.size,
                                .color = kInk.WithAlpha(0.7f),
                                .radius = place.size.x / 2,
                                .name = std::move(name)});
  TakePresses(track);
  // The handle is wider than its track, by 1.6 times, and its length is a fixed multiple of the
  // track's width: a track 20 wide gets a handle of 32 x 68.
  Node& handle = Capsule(track, "", Face::Gold, {.size = {place.size.x * 1.6f, place.size.x * 3.4f}});
  return track.GetNode().Add<Scrollbar>(handle);
}

}  // namespace hexpour::theme
