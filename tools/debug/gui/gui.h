#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "tools/debug/gui/gui_fonts.h"

struct ImGuiContext;

namespace hexpour {

class GuiSurface;
class GuiView;
class Hotspot;

struct GuiStyle {
  int fontSize = 16;
  Color textColor = kWhite;
  float padding = 4;
  bool wordWrap = false;
};

struct GuiSkin {
  Color window = Rgb(0x0b0e24, 0.96f);
  Color held = Rgb(0x6f95f0);
  Color button = Rgb(0x3543a3);
  GuiStyle buttonStyle;
};

// The run's immediate-mode interface, laid out and drawn by Dear ImGui over the game. Lengths are screen
// pixels, and points count from the top left. A control's `name` is that of its node, as a field of its view.
class Gui : public Component {
 public:
  // Made when it is first asked for, so that a run without overlays pays nothing.
  static Gui& Instance();

  Gui();
  ~Gui() override;

  void Add(GuiView& view);

  // A window keeps presses from the game. What `content` adds is laid out from its top down.
  void Window(const Rect& rect, const GuiSkin& look, const Action& content);
  // The next `count` buttons share one row.
  void Row(int count) { leftInRow_ = count; }
  // True in the pass after it was clicked.
  bool Button(const std::string& name, const std::string& label, const GuiStyle& style, float minHeight,
              float maxWidth);
  // Read-only text in the rest of the window. Dragging and the wheel change `scroll`, which is kept in range.
  void ScrollingText(const std::string& name, const std::string& text, const GuiStyle& style, float& scroll);
  // Outside any window; presses pass through it.
  void Label(const std::string& name, const Rect& rect, const std::string& text, const GuiStyle& style);

  GuiSkin skin;

 private:
  void LateUpdate() override;

  Hotspot& Spot(const std::string& name, const Rect& rect, const std::string& text);

  GuiFonts fonts_;
  std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
  Ref<GuiSurface> surface_;
  std::vector<Ref<GuiView>> views_;
  // Of the pass under way.
  std::string owner_;
  int leftInRow_ = 0;
};

}  // namespace hexpour
