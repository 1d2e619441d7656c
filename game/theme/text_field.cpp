/*
 * Lays out a text input on an outlined panel and wires its label, caret and placeholder into the
 * InputField. Measures derive from the height, so a field keeps its proportions at other sizes.
 */
#include "game/theme/text_field.h"

namespace hexpour::theme {

InputField& TextField(Node& parent, std::string name, const TextFieldOptions& options) {
  const float height = options.size.y;
  Image& well = Panel(parent, {.at = options.at,
                               .anchor = options.anchor,
                               .size = options.size,
                               .color = kWhite,
                               .radius = height * 0.3f,
                               .outlined = true,
                               .name = std::move(name)});
  well.presses = Presses::Takes;
  Icon(well, "pencil", {.at = {-height / 2, 0}, .anchor = kRight, .size = height * 0.6f});

  // The right side keeps a full height free for the pencil. At 500 x 120 the margins are 30 and
  // 120, so the line is 350 wide and its middle lies 45 left of centre.
  const float left = height * 0.25f, right = height;
  LabelOptions line{.at = {(left - right) / 2, 0},
                    .box = {options.size.x - left - right, 0},
                    .size = height * 0.48f,
                    .align = kLeft};
  auto& field = well.GetNode().Add<InputField>();
  field.label = Label(well, "", line);
  field.caret =
      Panel(*field.label, {.size = {6, line.size * 1.1f}, .color = ColorsOf(Face::Blue).fill, .radius = 3})
          .GetNode();
  // The same line options serve again, so the hint lies exactly where typed text will.
  line.text = options.hint;
  line.color = kSoftInk;
  field.placeholder = Label(well, "", line).GetNode();
  field.caret->SetActive(false);
  field.placeholder->SetActive(false);
  return field;
}

}  // namespace hexpour::theme
