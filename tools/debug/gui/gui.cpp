/*
 * Draws the debug views with Dear ImGui, which rebuilds the interface in each frame. LateUpdate()
 * opens a frame, lets the live views make their calls in OnGUI(), and hands the finished drawing
 * to the surface. A control also places a hotspot, found by the view's type name and its own name,
 * and reads clicks, holds and scrolling back from it. The calls belong inside OnGUI(), because the
 * context and the current owner are set just before. Views of one type share their hotspots and
 * window.
 */
#include "tools/debug/gui/gui.h"

#include <imgui.h>

#include "engine/device/screen.h"
#include "engine/run.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "tools/debug/gui/gui_surface.h"
#include "tools/debug/gui/gui_view.h"

namespace hexpour {
namespace {

// Over the game, under the curtain and the advertisements.
constexpr int kSortingOrder = 950;
constexpr float kGap = 4;
constexpr float kRounding = 6;

ImVec2 ToGui(Vec2 v) { return {v.x, v.y}; }
ImVec4 ToGui(Color c) { return {c.r, c.g, c.b, c.a}; }
Vec2 FromGui(ImVec2 v) { return {v.x, v.y}; }

// Puts a style in force for as long as it lives.
class Styled {
 public:
  Styled(GuiFonts& fonts, const GuiStyle& style) {
    ImGui::PushFont(&fonts.OfSize(style.fontSize));
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style.textColor));
  }
  ~Styled() {
    ImGui::PopStyleColor();
    ImGui::PopFont();
  }
};

}  // namespace

// Built on first use and kept for the run. The surface has to be in place before the first
// LateUpdate(), which draws to it.
Gui& Gui::Instance() {
  Ref<Gui>& gui = PerRun<Ref<Gui>>();
  if (!gui) {
    Node& node = Root().AddChild();
    node.Add<Canvas>(kSortingOrder);
    gui = node.Add<Gui>();
    gui->surface_ = node.Add<GuiSurface>();
  }
  return *gui;
}

// Dear ImGui is given no pointer: the scene's router decides who gets a press, and tells the hotspots.
Gui::Gui()
    : context_(ImGui::CreateContext(fonts_.OfSize(GuiStyle().fontSize).ContainerAtlas),
               ImGui::DestroyContext) {
  // CreateContext leaves a context that is already current in place, so this one is chosen before
  // its settings are touched.
  ImGui::SetCurrentContext(context_.get());
  ImGuiIO& io = ImGui::GetIO();
  // Window places are set anew in each frame, so there is no layout to save to disk.
  io.IniFilename = nullptr;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = style.ItemSpacing = {kGap, kGap};
  style.WindowMinSize = {1, 1};
  style.WindowBorderSize = 0;
  style.FrameRounding = style.WindowRounding = kRounding;
  style.AntiAliasedLinesUseTex = false;
}

Gui::~Gui() = default;

void Gui::Add(GuiView& view) { views_.push_back(view); }

void Gui::LateUpdate() {
  ImGui::SetCurrentContext(context_.get());
  ImGui::GetIO().DisplaySize = ToGui(Screen().Size());
  ImGui::NewFrame();
  std::erase(views_, nullptr);
  // Goes over a copy, since OnGUI may add views and so move the list's storage. A new view waits
  // for the next frame.
  for (GuiView* view : std::vector(views_)) {
    if (!view->IsLive()) continue;
    owner_ = TypeName(typeid(*view));
    view->OnGUI(*this);
  }
  ImGui::Render();
  surface_->Show(*ImGui::GetDrawData());
}

Hotspot& Gui::Spot(const std::string& name, const Rect& rect, const std::string& text) {
  Hotspot& spot = surface_->Spot(owner_, name);
  surface_->Place(spot, rect);
  spot.SetText(text);
  spot.presses = Presses::Takes;
  return spot;
}

void Gui::Window(const Rect& rect, const GuiSkin& look, const Action& content) {
  // The window's own hotspot takes the presses that miss its controls, which keeps them from the
  // game behind.
  Spot("", rect, "");
  ImGui::SetNextWindowPos(ToGui(rect.min));
  ImGui::SetNextWindowSize(ToGui(rect.Size()));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ToGui(look.window));
  ImGui::PushStyleColor(ImGuiCol_Button, ToGui(look.button));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToGui(look.held));
  ImGui::Begin(owner_.c_str(), nullptr, ImGuiWindowFlags_NoDecoration);
  content();
  ImGui::End();
  ImGui::PopStyleColor(3);
}

bool Gui::Button(const std::string& name, const std::string& label, const GuiStyle& style, float minHeight,
                 float maxWidth) {
  const Styled styled(fonts_, style);
  const int sharing = std::max(leftInRow_, 1);
  // With 200 free and two buttons to come, the first gets (200 + 4) / 2 - 4 = 98. The second then
  // finds 98 free and gets (98 + 4) / 1 - 4 = 98, so they fill the row with one gap between.
  const float share = (ImGui::GetContentRegionAvail().x + kGap) / sharing - kGap;
  const Vec2 size(std::min(share, maxWidth), std::max(minHeight, ImGui::GetFontSize() + 2 * style.padding));
  const Vec2 corner = FromGui(ImGui::GetCursorScreenPos());
  const Hotspot& spot = Spot(name, {corner, corner + size}, label);

  // Without a pointer Dear ImGui cannot tell that a button is held, so the hotspot's state picks
  // the colour.
  ImGui::PushStyleColor(ImGuiCol_Button,
                        ImGui::GetStyleColorVec4(spot.held ? ImGuiCol_ButtonActive : ImGuiCol_Button));
  ImGui::Button(label.c_str(), ToGui(size));
  ImGui::PopStyleColor();
  // Once a row is used up this stays at zero, and later buttons take a line each.
  leftInRow_ = sharing - 1;
  if (leftInRow_ > 0) ImGui::SameLine();
  return spot.clicked;
}

void Gui::ScrollingText(const std::string& name, const std::string& text, const GuiStyle& style,
                        float& scroll) {
  const Styled styled(fonts_, style);
  const Vec2 corner = FromGui(ImGui::GetCursorScreenPos());
  scroll += Spot(name, {corner, corner + FromGui(ImGui::GetContentRegionAvail())}, text).scrolled;

  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {style.padding, style.padding});
  ImGui::BeginChild(name.c_str(), {}, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  // Zero wraps at the window's edge, and a negative value turns wrapping off.
  ImGui::PushTextWrapPos(style.wordWrap ? 0 : -1);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  // The maximum comes from the text's size in the frame before, so the scroll is held at zero in
  // the first frame.
  scroll = std::clamp(scroll, 0.0f, ImGui::GetScrollMaxY());
  ImGui::SetScrollY(scroll);
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

void Gui::Label(const std::string& name, const Rect& rect, const std::string& text, const GuiStyle& style) {
  // The hotspot carries the label's text but lets presses through to what lies below.
  Spot(name, rect, text).presses = Presses::Ignores;
  const ImFont& font = fonts_.OfSize(style.fontSize);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // AddText needs the font's own atlas to be the list's current texture.
  list.PushTextureID(font.ContainerAtlas->TexID);
  // The shadow keeps it legible on whatever the game shows.
  list.AddText(&font, font.FontSize, ToGui(rect.min + 1.0f), IM_COL32_BLACK, text.c_str());
  list.AddText(&font, font.FontSize, ToGui(rect.min), ImColor(ToGui(style.textColor)), text.c_str());
  list.PopTextureID();
}

}  // namespace hexpour
