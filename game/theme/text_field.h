#pragma once

#include "engine/ui/input_field.h"
#include "game/theme/widgets.h"

namespace hexpour::theme {

struct TextFieldOptions {
  Vec2 at{0};
  Vec2 anchor = kCentre;
  Vec2 size{500, 120};
  // Shown while the field is empty.
  std::string hint;
};
// A white well with a pencil at its end. What is typed shrinks to fit.
InputField& TextField(Node& parent, std::string name, const TextFieldOptions& options);

}  // namespace hexpour::theme
