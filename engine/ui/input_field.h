#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace hexpour {

// One line of text to type in. A click gives it the keyboard; Return, Escape or a press elsewhere ends the
// edit.
class InputField : public Component, public PressHandler {
 public:
  const std::string& GetText() const { return label->GetText(); }
  // Raises nothing.
  void SetText(std::string_view text);

  void BeginEdit();
  void EndEdit();

  void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

  Ref<Text> label;
  Ref<Node> caret;        // a child of the label's node
  Ref<Node> placeholder;  // optional: shown while the field is empty
  size_t characterLimit = 64;
  Signal<const std::string&> onValueChanged, onEndEdit;

 private:
  void Update() override;
  void OnDisable() override { EndEdit(); }

  void Type(std::string_view typed);

  bool editing_ = false;
};

}  // namespace hexpour
