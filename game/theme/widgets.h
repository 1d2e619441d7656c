#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/widgets/ui_button.h"
#include "game/theme/palette.h"

// The pieces that every view is built from. Each adds a node to `parent`, with its middle `at` canvas pixels
// from the `anchor`. Every screen shape shows at least 970 x 1660 of the canvas.
namespace hexpour {

class Scrollbar;
class ScrollView;

namespace theme {

// Anchors.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

struct Place {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 size{0};
};
// Draws nothing: it holds other things.
Node& Box(Node& parent, std::string name, const Place& place = {});
// The same, as large as its parent.
Node& Sheet(Node& parent, std::string name = "");

struct IconOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  float size = 128;
  Color color = kWhite;
  std::string name;
};
// "coin" is the sprite "icon/coin"; a name with a folder is taken as it stands.
Sprite IconSprite(std::string_view icon);
Image& Icon(Node& parent, std::string_view icon, const IconOptions& options = {});

struct PanelOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 size{200};
  Color color = kSand;
  float radius = 36;
  bool outlined = false;
  std::string name;
};
// A flat rounded plate. A radius of half its height makes it a capsule.
Image& Panel(Node& parent, const PanelOptions& options);

// A glossy outlined capsule.
Image& Capsule(Node& parent, std::string name, Face face, const Place& place);

// Darkens what is behind its parent, and takes the presses.
Image& Dim(Node& parent, std::string name = "");

// Ink on cream; white with a dark outline on colour.
inline constexpr TextStyle kPlain{};
constexpr TextStyle Outlined(Color outline = kInk) {
  return {.outline = 0.11f, .drop = 0.06f, .outlineColor = outline};
}

struct LabelOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  // The text shrinks to fit this; with a height it also wraps.
  Vec2 box{0};
  float size = 52;
  std::string text;
  Vec2 align = kCentre;
  Color color = kInk;
};
// Text on cream or white.
Text& Label(Node& parent, std::string name, const LabelOptions& options);

struct TitleOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 box{0};
  float size = 60;
  std::string text;
  Vec2 align = kCentre;
  Color color = kWhite;
  Color outline = kInk;
};
// Outlined text, for anywhere.
Text& Title(Node& parent, std::string name, const TitleOptions& options);

struct ButtonOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 size{420, 150};
  Face face = Face::Green;
  std::string icon;
  std::string label;
  // Names the label, for a text that changes: see LabelOf.
  std::string labelName;
};
UIButton& Button(Node& parent, std::string name, const ButtonOptions& options);
// The look alone, for the kit, whose buttons are the engine's plain ones.
Node& ButtonFace(Node& parent, std::string name, const ButtonOptions& options);
// A button that is whatever is put in it.
UIButton& BareButton(Node& parent, std::string name, const Place& place);
UIButton& CloseButton(Node& parent, std::string name, Vec2 at, Vec2 anchor = kTopRight);
// Gives an image the look of a button, for controls that are no UIButton and faces that change.
void SkinAsButton(Image& image, Face face);
Sprite ButtonSprite(Face face);
// The first text on or below a node.
Text& LabelOf(const Node& widget);

struct BarOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  float width = 600;
  float height = 68;
  Face face = Face::Green;
};
// Returns the image whose `fill` shows the progress. Its node's parent is the track.
Image& Bar(Node& parent, std::string name, const BarOptions& options);

struct BadgeOptions {
  Vec2 at{0};
  Vec2 anchor = kTopRight;
  Vec2 size{64};
  Face face = Face::Red;
  std::string text;
  std::string labelName;
};
// A count or a notice on the corner of something.
Node& Badge(Node& parent, std::string name, const BadgeOptions& options = {});

struct CounterOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 size{280, 80};
  std::string icon = "coin";
  bool plus = false;
};
// An amount on a cream capsule, with its icon on the left end. Returns the amount's text.
Text& Counter(Node& parent, std::string name, const CounterOptions& options);
Node& IconOf(const Text& counter);

// Returns the title, which lies on the ribbon's face.
Text& Ribbon(Node& parent, std::string name, std::string title, const Place& place);

ScrollView& Scroll(Node& parent, std::string name, const Place& place, float contentHeight);
Scrollbar& ScrollTrack(Node& parent, std::string name, const Place& place);

}  // namespace theme
}  // namespace hexpour
