/*
 * Compares a number with a threshold and lets the result decide whether a button can be pressed
 * and which colour its images and texts take.
 */
#include "sdk/kernel/screen/reactive.h"

#include <stdexcept>

namespace hexpour {

bool IntScript::Holds(int val, CompareType type, int threshold) {
  switch (type) {
    case CompareType::GreaterOrEqual: return val >= threshold;
    case CompareType::SmallerOrEqual: return val <= threshold;
  }
  // Reached only by a number cast to the type, since both members return above.
  throw std::out_of_range("no such comparison");
}

void IntScriptSetInteractable::OnChanged(int val) {
  btn->interactable = Holds(val, type, value);
  const Color color = btn->interactable ? colorOn : colorOff;
  for (const auto& image : imgs) image->color = color;
  for (const auto& text : texts) text->color = color;
}

}  // namespace hexpour
