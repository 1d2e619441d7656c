/*
 * Lays out and draws a debug console in its half of the screen: a Show button while closed, rows
 * of buttons over a scrolling text while open. Sizes come from a scale factor kept from its first
 * use and a font scale that the buttons change. The text and button styles are built when first
 * asked for and then kept, so whatever alters the font or colour must call Clear().
 */
#include "tools/debug/consoles/console_base.h"

namespace hexpour {
namespace {

constexpr int kBaseFontSize = 16;
constexpr float kTextMargin = 10;
constexpr int kDpiStep = 10;
constexpr float kFontStep = 0.2f;

// The "Show" buttons stand side by side in a strip along the top, and the banner keeps the bottom.
constexpr float kShowWidth = 3.4f;  // in font sizes
constexpr float kStripMargin = 8;
constexpr float kBannerShare = 0.08f;

}  // namespace

float ConsoleBase::ScaleFactor() {
  if (!scaleFactor) scaleFactor = Screen().GetDisplay().dpi / DpiScalingFactor;
  return *scaleFactor;
}

int ConsoleBase::FontSize() {
  return static_cast<int>(std::lrint(ScaleFactor() * kBaseFontSize * FontScale));
}

const GuiStyle& ConsoleBase::TextStyle() {
  if (!textStyle) {
    textStyle = {
        .fontSize = FontSize(), .textColor = fontColor[_color], .padding = kTextMargin, .wordWrap = true};
  }
  return *textStyle;
}

const GuiStyle& ConsoleBase::ButtonStyle() {
  if (!buttonStyle) {
    buttonStyle = Skin().buttonStyle;
    buttonStyle->fontSize = FontSize();
  }
  return *buttonStyle;
}

void ConsoleBase::Clear() {
  textStyle.reset();
  buttonStyle.reset();
}

void ConsoleBase::Awake() {
  if (autoHideOnDevice) SetActive(false);
}

bool ConsoleBase::Button(const std::string& name, const std::string& label) {
  return Gui::Instance().Button(name, label, ButtonStyle(), ButtonHeight() * ScaleFactor(),
                                MainWindowWidth());
}

void ConsoleBase::OnGUI(Gui& gui) {
  const int place = half_ == Half::Upper ? 0 : 1;
  const float top = Screen().Size().y - Screen().SafeArea().max.y;
  const float fontSize = std::max<float>(FontSize(), kBaseFontSize);
  const Vec2 show(fontSize * kShowWidth,
                  std::max(ButtonHeight() * ScaleFactor(), fontSize + kStripMargin) + kStripMargin);
  if (IsShow) {
    // With a safe height of 1000 and a strip of 80, a console is (920 - 80) / 2 = 420 high.
    const Vec2 size(MainWindowFullWidth(), (Screen().SafeArea().Size().y * (1 - kBannerShare) - show.y) / 2);
    const Vec2 corner(0, top + show.y + size.y * place);
    gui.Window({corner, corner + size}, Skin(), [&] { DrawOpen(gui); });
  } else if (ShowButton) {
    // The upper console's button ends at the middle of the window, and the lower one's begins
    // there.
    const Vec2 corner(MainWindowFullWidth() / 2 + show.x * (place - 1), top);
    gui.Window({corner, corner + show}, Skin(), [&] { IsShow = Button("btnShow", "Show"); });
  }
}

void ConsoleBase::DrawOpen(Gui& gui) {
  gui.Row(2);
  if (Button("btnClear", "Clear")) ClearLines();
  if (Button("btnClose", "Close")) IsShow = false;
  DrawOwnButtons(gui);
  gui.Row(3);
  if (Button("btnSizeUp", "Size +")) Resize(1);
  if (Button("btnSizeDown", "Size -")) Resize(-1);
  if (Button("btnColor", "Color")) {
    Nextcolor();
    Clear();
  }
  // The style is fetched after the buttons have run, so a new size or colour shows in the same
  // frame.
  gui.ScrollingText("text", Lines(), TextStyle(), scrollPosition.y);
}

void ConsoleBase::Resize(int steps) {
  // The text must not vanish, nor the buttons that would bring it back grow out of the window.
  const float scale = FontScale + kFontStep * steps;
  // A window 1200 high caps the font at 100.
  const bool outgrows = ScaleFactor() * kBaseFontSize * scale > Screen().Size().y / 12;
  // Only growth is tested against the window, so an oversized text can still shrink. Half a step
  // as the floor lets 0.2 through despite rounding errors, and refuses zero.
  if (steps < 0 ? scale < kFontStep / 2 : outgrows) return;
  DpiScalingFactor += kDpiStep * steps;
  DpiScalingFactorEditor += kDpiStep * steps;
  FontScale = scale;
  FontScaleEditor += kFontStep * steps;
  Clear();
}

}  // namespace hexpour
