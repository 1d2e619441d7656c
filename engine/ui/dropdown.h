#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace hexpour {

// A choice among options, which a click lists below it, over everything else.
class Dropdown : public Component, public PressHandler {
 public:
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return options_; }

  int Value() const { return value_; }
  void SetValue(int value);

  void OnPointerClick(const PointerEvent&) override;

  Ref<Text> caption;
  // Gives a row of the list its look.
  std::function<void(Node& row, const std::string& option, bool chosen)> buildRow;
  Signal<int> onValueChanged;

 private:
  void OnDisable() override { CloseList(); }

  void CloseList();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Node> list_;
};

}  // namespace hexpour
