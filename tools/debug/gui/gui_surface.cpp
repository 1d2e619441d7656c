/*
 * Turns Dear ImGui's draw data into scene graphics and keeps the hotspots that catch the pointer
 * for its controls. During a pass Spot finds or makes hotspots and notes each as asked for. Show
 * then ends the pass: it gives each draw command a Piece, hides the spare pieces and the hotspots
 * that were not asked for, and clears the notes. Nodes are kept hidden for reuse, not destroyed. A
 * Piece holds pointers into the draw data and reads them when it paints.
 */
#include "tools/debug/gui/gui_surface.h"

#include <imgui.h>

#include "engine/ui/canvas.h"
#include "tools/debug/gui/gui_fonts.h"

namespace hexpour {

// The triangles of one draw command. Its node is the command's clip rectangle.
class GuiSurface::Piece : public Graphic {
 public:
  void Paint(Painter& painter) override {
    const AtlasRegion& region = GuiFonts::RegionOf(command->TextureId);
    const ImDrawIdx* index = list->IdxBuffer.Data + command->IdxOffset;
    for (const ImDrawIdx* end = index + command->ElemCount; index < end; index += 3) {
      const Painter::Corner last = CornerOf(index[2]);
      // The painter takes quads, so a triangle repeats its last corner and the second half has no
      // area.
      painter.Quad(region, {CornerOf(index[0]), CornerOf(index[1]), last, last});
    }
  }

  const ImDrawList* list = nullptr;
  const ImDrawCmd* command = nullptr;

 private:
  Painter::Corner CornerOf(ImDrawIdx index) const {
    const ImDrawVert& vertex = list->VtxBuffer.Data[command->VtxOffset + index];
    const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
    // Dear ImGui counts y downwards and the node upwards from its top left corner: with a clip top
    // of 100, a vertex at 130 lands at -30. The texture's v is flipped for the same reason.
    return {{vertex.pos.x - command->ClipRect.x, command->ClipRect.y - vertex.pos.y},
            {vertex.uv.x, 1 - vertex.uv.y},
            {tint.x, tint.y, tint.z, tint.w}};
  }
};

Hotspot& GuiSurface::Spot(const std::string& owner, const std::string& field) {
  Ref<Node>& parent = owners_[owner];
  if (!parent) {
    parent = GetNode().AddChild(owner);
    parent->Stretch();
  }
  Ref<Hotspot>& spot = spots_[{owner, field}];
  if (!spot) spot = parent->AddChild(field).Add<Hotspot>();
  asked_.push_back(spot);
  return *spot;
}

// A unit of the node is then a pixel of the screen, and its origin its top left corner.
void GuiSurface::Place(Node& node, const Rect& rect) const {
  // With a scale factor of 2 the unit is 0.5, and a corner at (100, 40) is anchored at (50, -20).
  // The size stays in pixels, because the node's own scale shrinks it.
  const float unit = 1 / GetNode().GetInParent<Canvas>()->ScaleFactor();
  node.SetAnchors({0, 1}, {0, 1});
  node.SetPivot({0, 1});
  node.SetLocalScale(unit);
  node.SetAnchoredPosition(rect.min * Vec2(unit, -unit));
  node.SetSizeDelta(rect.Size());
}

// Grows the list by one at most, so indices must be asked for in order from 0, as Show does. The
// cast holds because nothing but a Piece is ever put in.
GuiSurface::Piece& GuiSurface::PieceAt(size_t index) {
  if (index == pieces_.size()) {
    Node& node = GetNode().AddChild();
    node.Add<RectMask>();
    pieces_.push_back(node.Add<Piece>());
  }
  return static_cast<Piece&>(*pieces_[index]);
}

void GuiSurface::Show(const ImDrawData& data) {
  size_t used = 0;
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      Piece& piece = PieceAt(used++);
      piece.list = list;
      piece.command = &command;
      const ImVec4& clip = command.ClipRect;
      Place(piece, {{clip.x, clip.y}, {clip.z, clip.w}});
    }
  }
  for (size_t i = 0; i < pieces_.size(); ++i) pieces_[i]->SetActive(i < used);

  for (const auto& [name, spot] : spots_) {
    spot->SetActive(std::ranges::count(asked_, spot.Get()) > 0);
    // Clicks and scrolling last until the end of one pass, so controls must read them before Show.
    // `held` is left alone, as it ends with the pointer's release.
    spot->clicked = false;
    spot->scrolled = 0;
  }
  asked_.clear();
}

}  // namespace hexpour
