#pragma once

#include <optional>

#include "engine/device/screen.h"
#include "tools/debug/gui/gui_view.h"

namespace hexpour {

// What the on-screen consoles share: styles scaled to the display, a cycle of text colours, and their layout.
class ConsoleBase : public GuiView {
 public:
  static constexpr int MarginFix = 0;
  static constexpr Color fontColor[] = {
      kWhite, {0, 1, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}, {0, 1, 1, 1}};

  // These follow the window, which may be resized.
  static int ButtonHeight() { return static_cast<int>(Screen().Size().y) / 40; }
  static float MainWindowFullWidth() { return Screen().Size().x; }
  static float MainWindowWidth() { return MainWindowFullWidth() - MarginFix; }

  // Fixed by its first use.
  float ScaleFactor();
  int FontSize();
  const GuiStyle& TextStyle();
  const GuiStyle& ButtonStyle();
  // Has the styles built anew.
  void Clear();
  void Nextcolor() { _color = (_color + 1) % std::size(fontColor); }

  void OnGUI(Gui& gui) override;

  std::optional<GuiSkin> GUISkin;
  int DpiScalingFactor = 100;
  float DpiScalingFactorEditor = 100;
  float FontScaleEditor = 1;
  float FontScale = 1;
  Vec2 scrollPosition{0};
  std::string status = "Ready", lastResponse;

  bool IsShow = false;
  // While it is closed, a button opens it.
  bool ShowButton = true;
  bool autoHideOnDevice = false;

 protected:
  // Each console has a half of the screen, so that both can be open at once.
  enum class Half { Upper, Lower };

  explicit ConsoleBase(Half half) : half_(half) {}

  void Awake() override;
  bool Button(const std::string& name, const std::string& label);

  virtual std::string Lines() const = 0;
  virtual void ClearLines() = 0;
  virtual void DrawOwnButtons(Gui&) {}

 private:
  const GuiSkin& Skin() const { return GUISkin ? *GUISkin : Gui::Instance().skin; }
  void DrawOpen(Gui& gui);
  void Resize(int steps);

  Half half_;
  size_t _color = 0;
  std::optional<float> scaleFactor;
  std::optional<GuiStyle> textStyle, buttonStyle;
};

}  // namespace hexpour
