/*
 * Reads a line from left to right, dropping colour tags and copying the other characters.
 */
#include "tools/debug/consoles/color_tags.h"

#include <charconv>

namespace hexpour {

TintedLine ReadColorTags(std::string_view line) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  constexpr size_t kDigits = 6, kOpenLength = kOpen.size() + kDigits + 1;
  TintedLine tinted;
  while (!line.empty()) {
    // The first '>' at index 14 means six characters stand where the digits belong, and that the
    // line is long enough to read them. Tags of another length stay as text.
    if (line.starts_with(kOpen) && line.find('>') == kOpenLength - 1) {
      uint32_t rgb = 0;
      std::from_chars(&line[kOpen.size()], &line[kOpenLength - 1], rgb, 16);
      if (!tinted.color) tinted.color = Rgb(rgb);
      line.remove_prefix(kOpenLength);
    } else if (line.starts_with(kClose)) {
      line.remove_prefix(kClose.size());
    } else {
      tinted.text += line.front();
      line.remove_prefix(1);
    }
  }
  return tinted;
}

}  // namespace hexpour
