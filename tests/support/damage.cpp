/*
 * Makes damaged save data for tests, either as raw bytes or as altered JSON. Byte damage picks one
 * kind of harm and applies it once. Value damage parses the text, then either pushes top-level
 * counters to their limits or makes repeated small edits, each walking down a random path. All
 * choices come from the caller's generator, so the same generator state gives the same damage.
 */
#include "tests/support/damage.h"

#include <climits>

#include "engine/data/json.h"

namespace hexpour {
namespace {

// The list must not be empty. Range leaves out its upper bound, so the size can be passed as it
// is.
const Json& AnyOf(const Json& choices, Random& random) {
  return choices.AsArray()[random.Range(0, std::ssize(choices.AsArray()))];
}

class Editor {
 public:
  explicit Editor(Random& random) : random_(random) {}

  // Walks down to one value, and changes that.
  Json Edit(const Json& json) {
    // Drawn anew at each level of the walk, so a whole branch, or even the root, can be replaced
    // as well as a single value.
    if (OneIn(40)) return AnyOf(strangers_, random_);
    if (json.IsObject()) return EditMembers(json.AsObject());
    if (json.IsArray()) return EditItems(json.AsArray());
    if (json.IsBool()) return !json.AsBool();
    if (json.IsString()) return AnyOf(texts_, random_);
    // Stays near half of the old value, so that the result is often plausible: 100 becomes 47 to
    // 89.
    if (json.IsInteger() && OneIn(4)) return json.AsInteger() / 2 + random_.Range(-3, 40);
    // Null ends up here too, and becomes a number of either kind.
    return AnyOf(json.IsInteger() || OneIn(2) ? integers_ : fractions_, random_);
  }

  // Takes the numbers at the top of a record, where its counters are, to the limit.
  Json Saturate(Json json) {
    // Walks over a copy, because Set changes the object during the loop.
    for (const auto& [key, value] : Json::Object(json.AsObject())) {
      if (value.IsInteger() && OneIn(2)) json.Set(key, OneIn(4) ? INT_MIN : INT_MAX);
    }
    return json;
  }

 private:
  bool OneIn(int times) { return random_.Range(0, times) == 0; }

  Json EditMembers(Json::Object members) {
    if (members.empty()) return members;
    const auto member = members.begin() + random_.Range(0, std::ssize(members));
    if (OneIn(15)) {
      members.erase(member);
    } else {
      member->second = Edit(member->second);
    }
    return members;
  }

  Json EditItems(Json::Array items) {
    if (items.empty()) return items;
    const int index = random_.Range(0, std::ssize(items));
    switch (random_.Range(0, 10)) {
      // The index is below the size, so this always shortens the list.
      case 0: items.resize(OneIn(2) ? 0 : index); break;
      case 1: items.insert(items.end(), OneIn(2) ? 1 : 60, Json(items[index])); break;
      // Changes nothing if the index is 0.
      case 2: std::swap(items[index], items.front()); break;
      default: items[index] = Edit(items[index]);
    }
    return items;
  }

  // The caller's generator, not a copy: it must outlive the editor, and each edit moves it on.
  Random& random_;
  const Json integers_ = Json::Parse(
      "[0, 1, -1, 2, 7, 50, 199, 1000, 999999999, 1000000000, 2147483646, 2147483647, -2147483648]");
  const Json fractions_ = Json::Parse("[0.5, -0.5, 1e-30, 99.9, 3e38, -3e38]");
  const Json texts_ = Json::Parse(R"([
      "", " ", "0", "1", "-1", "2147483647", "99999999999999999999", "nan", "1e999", "1,,x", "null", "[]", "{",
      "{}", "{0}%s%n", "<color=", "../../x", "a\u0000b\n", "\u516d\ud83d\udc12",
      "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "2026-02-30T25:61:61Z", "2026-01-05T11:59:59Z",
      "2027-01-05T12:00:00Z", "{\"data\": [{\"key\": 0, \"value\": -2147483648}, null]}",
      "{\"data\": [{\"key\": -1, \"value\": \"x\"}]}", "{\"url\": \"_\"}", "{\"url\": \"x/p_2147483647_-1\"}"])");
  // Null is listed three times to be drawn in 3 of 10 cases.
  const Json strangers_ =
      Json::Parse(R"([null, null, null, true, "x", [], {}, [null], 1e300, 9223372036854775807])");
};

}  // namespace

std::string DamageBytes(std::string bytes, Random& random) {
  // The bytes must not be empty, since the last case changes the one at this position.
  const int at = random.Range(0, std::ssize(bytes));
  switch (random.Range(0, 6)) {
    case 0: return "";
    case 1: return bytes.substr(0, at);
    // Repeats the beginning: "abcd" cut at 2 becomes "ababcd".
    case 2: return bytes.substr(0, at) + bytes;
    case 3: return bytes.substr(0, at) + std::string(100'000, random.Range(0, 2) ? '[' : '\0');
    // Takes two of the six draws, and flips a single bit.
    default: bytes[at] ^= static_cast<char>(1 << random.Range(0, 8)); return bytes;
  }
}

std::string DamageValues(std::string_view json, Random& random) {
  Editor editor(random);
  Json value = Json::Parse(json);
  if (value.IsObject() && random.Range(0, 4) == 0) return editor.Saturate(value).Dump();
  // Makes 1, 2, 4, 8 or 16 edits. Each works on the result of the last, so a later one can hit the
  // same value again.
  for (int edits = 1 << random.Range(0, 5); edits > 0; --edits) value = editor.Edit(value);
  return value.Dump();
}

}  // namespace hexpour
