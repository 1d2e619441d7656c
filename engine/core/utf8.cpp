/*
 * Converts between UTF-8 and code points. AsOneLine filters and cuts the decoded form, so its
 * limit cannot split a character's bytes.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace hexpour {

std::u32string DecodeUtf8(std::string_view text) {
  // The smallest code that needs each length. A lower one is an overlong form, such as C0 80 for
  // zero, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that is no continuation, so that byte begins the next sequence instead
    // of being lost with the broken one.
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
      code = code << 6 | (text[i++] & 0x3f);
    }
    const bool whole =
        length == 0 || (length >= 2 && length <= 4 && read == length && code >= kSmallest[length]);
    const bool valid = whole && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    codes += valid ? code : U'\ufffd';
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr int kLead[] = {0, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The lead byte takes the bits that the trailing bytes leave over: U+20AC has two trailing
    // bytes and becomes E2 82 AC.
    bytes += static_cast<char>(kLead[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

std::string AsOneLine(std::string_view text, size_t limit) {
  std::u32string codes = DecodeUtf8(text);
  std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7f; });
  return EncodeUtf8(codes.substr(0, limit));
}

}  // namespace hexpour
