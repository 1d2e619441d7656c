/*
 * Converts between texts and numbers, lists, maps and day counts. SplitAt cuts a text into pieces,
 * and TryParse or Parse reads each piece whole. Lists and maps share that path but fail
 * differently: a list logs and comes back empty, while a map throws to its caller.
 */
#include "sdk/kernel/values/extensions.h"

#include <fmt/format.h>

namespace hexpour {
namespace {

template <class T>
std::vector<T> ListFromString(std::string_view text) {
  std::vector<T> list;
  for (const std::string_view piece : SplitAt(text, ',')) {
    const std::optional<T> number = TryParse<T>(piece);
    if (!number) {
      LogError("Parse err");
      // Numbers already read are dropped too: "1,x,3" gives an empty list, not one holding 1.
      return {};
    }
    list.push_back(*number);
  }
  return list;
}

template <class T>
std::map<int, T> DictFromString(std::string_view text) {
  std::map<int, T> dict;
  for (const std::string_view piece : SplitAt(text, ',')) {
    const std::vector<std::string_view> sides = SplitAt(piece, ':');
    // Guards the access to sides[1]. An empty text ends here as well, since it splits into one
    // empty piece.
    if (sides.size() < 2) throw ParseError(fmt::format("'{}' has no value", piece));
    // emplace reports false for a key already present, so "1:30,1:60" throws at its second piece.
    if (!dict.emplace(Parse<int>(sides[0]), Parse<T>(sides[1])).second) {
      throw ParseError(fmt::format("the key {} is repeated", sides[0]));
    }
  }
  return dict;
}

}  // namespace

// The pieces are views into the text, which must outlive them. Empty pieces are kept: "1,,4" gives
// "1", "" and "4".
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Shifts A to Z only, whatever the locale, so the bytes of other UTF-8 letters pass unchanged.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

Json ParseOrNull(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

namespace VarnelSerializationExtensions {

std::string ToString(const std::vector<int>& list) { return fmt::format("{}", fmt::join(list, ",")); }
std::string ToString(const std::vector<float>& list) { return fmt::format("{}", fmt::join(list, ",")); }

std::vector<int> ListIntFromString(std::string_view str) {
  // An empty text is a valid empty list here; without the check its one empty piece would be
  // logged as an error.
  return str.empty() ? std::vector<int>() : ListFromString<int>(str);
}

std::vector<float> ListFloatFromString(std::string_view str) { return ListFromString<float>(str); }
std::map<int, int> DictIntFromString(std::string_view str) { return DictFromString<int>(str); }
std::map<int, float> DictFloatFromString(std::string_view str) { return DictFromString<float>(str); }

std::string RemoveWhiteSpace(std::string_view source) {
  std::string kept(source);
  std::erase_if(kept, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
  return kept;
}

}  // namespace VarnelSerializationExtensions

namespace SdkExtenstions {

std::string LowercaseFirstLetter(std::string_view str) {
  return str.empty() ? "" : AsciiLower(str.substr(0, 1)).append(str.substr(1));
}

int GetEpochDate(UtcTime time) {
  // A moment 36 hours after the epoch gives 1, and one 36 hours before it gives -1.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(time.time_since_epoch()).count());
}

int GetEpochDate(glm::ivec3 date) {
  // The vector holds day, month, year, so it is read backwards: (2, 1, 1970) gives 1.
  return GetEpochDate(std::chrono::sys_days(std::chrono::year(date.z) / date.y / date.x));
}

int GetEpochDate() { return GetEpochDate(Device().UtcNow()); }

}  // namespace SdkExtenstions
}  // namespace hexpour
