/*
 * Edits a label's text from what was typed in each frame. BeginEdit and EndEdit switch the input
 * device's typing mode along with `editing_`; Update feeds Type, watches for what ends the edit,
 * and places the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/device/input.h"

namespace hexpour {

void InputField::SetText(std::string_view text) { label->SetText(AsOneLine(text, characterLimit)); }

void InputField::BeginEdit() {
  editing_ = true;
  Input().SetTyping(true);
}

void InputField::EndEdit() {
  // Ending the edit and then disabling the field must not report the end twice.
  if (!std::exchange(editing_, false)) return;
  Input().SetTyping(false);
  onEndEdit.Raise(std::string(GetText()));
}

void InputField::Type(std::string_view typed) {
  std::u32string codes = DecodeUtf8(GetText());
  for (const char32_t code : DecodeUtf8(typed)) {
    if (code == '\b' && !codes.empty()) codes.pop_back();
    // The limit counts code points, not bytes; control characters such as a line break are left
    // out.
    if (code >= ' ' && code != 0x7f && codes.size() < characterLimit) codes += code;
  }
  const std::string text = EncodeUtf8(codes);
  if (text == GetText()) return;
  label->SetText(text);
  onValueChanged.Raise(text);
}

void InputField::Update() {
  const InputState& input = Input();
  if (editing_) {
    if (!input.Typed().empty()) Type(input.Typed());
    const bool pressedElsewhere = input.PointerDown() && !ScreenRect(*this).Contains(input.PointerPosition());
    if (input.KeyDown(Key::Return) || input.KeyDown(Key::Escape) || pressedElsewhere) EndEdit();
  }
  if (placeholder) placeholder->SetActive(GetText().empty() && !editing_);
  caret->SetActive(editing_ && std::fmod(Time().RealNow(), 1) < 0.6);
  if (editing_)
    caret->SetLocalPosition({label->Bounds().max.x + caret->Size().x, label->Bounds().Centre().y, 0});
}

}  // namespace hexpour
