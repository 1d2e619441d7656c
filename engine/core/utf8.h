#pragma once

#include <string>
#include <string_view>

namespace hexpour {

// Each malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// For a text from outside: without its control characters, and no longer than `limit` characters.
std::string AsOneLine(std::string_view text, size_t limit);

}  // namespace hexpour
