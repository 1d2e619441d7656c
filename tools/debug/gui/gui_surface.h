#pragma once

#include <map>

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

struct ImDrawData;

namespace hexpour {

// Stands in the scene where an immediate-mode control was drawn. It takes the control's presses in their turn
// among all the others, and carries its text without drawing it.
class Hotspot : public Text, public PressHandler, public DragHandler, public WheelHandler {
 public:
  void Paint(Painter&) override {}

  void OnPointerDown(const PointerEvent&) override { held = true; }
  void OnPointerUp(const PointerEvent&) override { held = false; }
  void OnPointerClick(const PointerEvent&) override { clicked = true; }
  void OnDrag(const PointerEvent& event) override { scrolled += event.delta.y; }
  void OnWheel(const PointerEvent& event) override { scrolled -= event.wheel * kPixelsPerNotch; }

  bool held = false;
  // Since the last pass.
  bool clicked = false;
  float scrolled = 0;

 private:
  static constexpr float kPixelsPerNotch = 60;
};

// The scene's side of an immediate-mode pass: what it drew, and its hotspots. Rectangles are screen pixels
// from the top left, as Dear ImGui counts them.
class GuiSurface : public Component {
 public:
  // The hotspot "owner.field", which lasts for as long as each pass asks for it.
  Hotspot& Spot(const std::string& owner, const std::string& field);
  void Place(Node& node, const Rect& rect) const;
  // Ends a pass. The data must stay as it is until the next.
  void Show(const ImDrawData& data);

 private:
  class Piece;

  Piece& PieceAt(size_t index);

  std::map<std::string, Ref<Node>> owners_;
  std::map<std::pair<std::string, std::string>, Ref<Hotspot>> spots_;
  std::vector<const Hotspot*> asked_;
  std::vector<Ref<Graphic>> pieces_;
};

}  // namespace hexpour
