/*
 * Lists what the player can see by walking the scene from its root, parents before children, and
 * carrying the nearest owner down to name the fields. Each node that qualifies is measured, read
 * for its text and tried with a press at its middle.
 */
#include "tests/drive/widgets.h"

#include <cctype>

#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace hexpour {
namespace {

// An empty name yields the terminating zero, which is no capital. The cast is needed because
// isupper is undefined for negative values.
bool IsOwner(const Node& node) { return std::isupper(static_cast<unsigned char>(node.Name()[0])); }

std::string ShownText(const Text* label) {
  return label && label->Enabled() && label->color.a > 0 && IsShown(*label) ? label->GetText() : "";
}

// What can be pressed reads as the labels inside it.
std::string TextOf(const Node& node) {
  if (!node.Get<PressHandler>()) return ShownText(node.Get<Text>());
  std::string joined;
  for (const Text* label : node.GetInChildren<Text>()) {
    if (const std::string text = ShownText(label); !text.empty())
      joined += joined.empty() ? text : " " + text;
  }
  return joined;
}

ShownWidget Describe(const Node& node, std::string name) {
  const Rect rect = ScreenRect(node);
  // The press is tried at the rounded middle, the very point reported, so pressable speaks for a
  // tap there.
  const glm::ivec2 middle = glm::round(Screen().ToWindow(rect.Centre())), size = glm::round(rect.Size());
  const bool pressable =
      !name.empty() && node.Get<PressHandler>() && PressTargetAt(Screen().FromWindow(middle)) == &node;
  return {std::move(name), TextOf(node), middle.x, middle.y, size.x, size.y, pressable};
}

void Collect(const Node& node, const Node* owner, std::vector<ShownWidget>& widgets) {
  // Nothing below an inactive node is shown, so the walk stops here.
  if (!node.ActiveInHierarchy()) return;
  const bool isField = !node.Name().empty() && !IsOwner(node);
  // An owner is a widget itself only where it can be pressed, as a row of a list may be.
  const bool isWidget = isField || (IsOwner(node) && node.Get<PressHandler>());
  // Unnamed nodes, and owners that take no press, are listed just for text of their own.
  if (isWidget ? IsShown(node) : !ShownText(node.Get<Text>()).empty()) {
    widgets.push_back(Describe(node, isField && owner ? owner->Name() + "." + node.Name() : node.Name()));
  }
  for (const auto& child : node.Children()) Collect(*child, IsOwner(node) ? &node : owner, widgets);
}

}  // namespace

std::vector<ShownWidget> ShownWidgets() {
  std::vector<ShownWidget> widgets;
  Collect(Root(), nullptr, widgets);
  return widgets;
}

}  // namespace hexpour
