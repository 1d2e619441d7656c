/*
 * Shows the chosen option in a caption and, on a click, builds a list of rows below it. The list
 * is a child with a canvas of its own; a click on a row or on the area around the list closes it
 * by destroying that child. Choosing a row then goes through SetValue.
 */
#include "engine/ui/dropdown.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace hexpour {
namespace {

constexpr size_t kRowsShown = 6;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = 0;
  caption->SetText(options_.empty() ? "" : options_.front());
}

void Dropdown::SetValue(int value) {
  // Choosing the current row again, or an index outside the options, raises nothing.
  if (value == value_ || value < 0 || value >= std::ssize(options_)) return;
  value_ = value;
  caption->SetText(options_[value]);
  onValueChanged.Raise(value);
}

void Dropdown::CloseList() {
  if (list_) Destroy(*list_);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  const auto addButton = [this](Node& node, Action action) {
    node.Add<Graphic>().presses = Presses::Takes;
    node.Add<Button>().onClick.Subscribe(*this, std::move(action));
  };
  const Vec2 row = GetNode().Size();
  const float height = row.y * std::min(options_.size(), kRowsShown);

  list_ = GetNode().AddChild();
  list_->Add<Canvas>(GetNode().GetInParent<Canvas>()->sortingOrder + 1);
  Node& outside = list_->AddChild();
  outside.SetSizeDelta(Canvas::kReferenceSize * 4.0f);
  addButton(outside, [this] { CloseList(); });

  Node& window = list_->AddChild();
  window.SetSizeDelta({row.x, height});
  // Puts its top at the field's lower edge: with rows of 100 and three options the centre is at
  // -200, and -200 + 150 = -50.
  window.SetAnchoredPosition({0, -(row.y + height) / 2});
  Node& content = *ScrollView::AddTo(window, row.y * options_.size()).content;
  for (int i = 0; i < std::ssize(options_); ++i) {
    Node& option = content.AddChild(fmt::format("{}[{}]", GetNode().Name(), i));
    option.SetAnchors({0.5f, 1}, {0.5f, 1});
    option.SetSizeDelta(row);
    option.SetAnchoredPosition({0, -row.y * (i + 0.5f)});
    addButton(option, [this, i] {
      CloseList();
      SetValue(i);
    });
    buildRow(option, options_[i], i == value_);
  }
}

}  // namespace hexpour
