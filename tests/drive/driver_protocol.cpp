// The driver's line protocol: a command's words in, its answer out.
#include <charconv>

#include "tests/drive/driver.h"

namespace hexpour {
namespace {

// The words of a line, taken one by one. The read of the last one checks that no more follow, so that a
// malformed command does nothing.
class Words {
 public:
  // Cuts the line ending. For a line of nothing else the search gives npos, and adding one wraps
  // it to zero, which leaves an empty view.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of("\r\n") + 1)) {}

  // The word is a view into the caller's line, so that line has to outlive it.
  std::string_view Next() {
    // With only spaces left the search gives npos, and the minimum keeps the cut within the view.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    if (word.empty()) throw DriveError("the command is incomplete");
    // Just one space goes with the word, so that Rest keeps the others: after the command, "type
    // hi" with two spaces leaves " hi" with one.
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  std::string_view Last() {
    const std::string_view word = Next();
    End();
    return word;
  }

  // All that is left, spaces included.
  std::string_view Rest() const {
    // Spaces alone count as content here, unlike in Next.
    if (rest_.empty()) throw DriveError("the command is incomplete");
    return rest_;
  }

  void End() const {
    if (rest_.find_first_not_of(' ') != rest_.npos) throw DriveError(fmt::format("unexpected {}", rest_));
  }

 private:
  std::string_view rest_;
};

// The type of the least value chooses how the word is read: 0 asks for an int, 0.0 for a double.
template <class T>
T Number(std::string_view word, T least) {
  constexpr T kMost = 1'000'000'000;
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word has to be the number, so 12x is refused. The comparisons also turn away
  // infinity and NaN, which from_chars accepts for floating types.
  if (error == std::errc() && end == word.end() && value >= least && value <= kMost) return value;
  throw DriveError(fmt::format("expected a number from {} to {}, not {}", least, kMost, word));
}

Vec2 Point(Words& words) {
  // Negative values are let through, so that the pointer can leave the window to the left or the
  // top.
  constexpr float kLeast = -1e6;
  const float x = Number(words.Next(), kLeast);
  return {x, Number(words.Last(), kLeast)};
}

bool OnOrOff(std::string_view word) {
  if (word != "on" && word != "off") throw DriveError(fmt::format("expected on or off, not {}", word));
  return word == "on";
}

Key KeyNamed(std::string_view name) {
  if (const auto key = EnumNamed<Key>(name)) return *key;
  throw DriveError(fmt::format("there is no key {}", name));
}

void Place(Driver& driver, Words& words) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and both reads take from the same words.
  const int piece = Number(words.Next(), 0);
  driver.Place(piece, Number(words.Last(), 0));
}

// Commands that act, and answer only that they did.
constexpr std::pair<std::string_view, void (*)(Driver&, Words&)> kActions[] = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(Number(words.Last(), 0.0)); }},
    {"down", [](Driver& driver, Words& words) { driver.Down(Point(words)); }},
    {"move", [](Driver& driver, Words& words) { driver.Move(Point(words)); }},
    {"up", [](Driver& driver, Words& words) { words.End(), driver.Up(); }},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.Last()); }},
    {"place", Place},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Rest()); }},
    {"key", [](Driver& driver, Words& words) { driver.Press(KeyNamed(words.Last())); }},
    {"focus", [](Driver& driver, Words& words) { driver.SetFocus(OnOrOff(words.Last())); }},
    {"network", [](Driver& driver, Words& words) { driver.SetNetwork(OnOrOff(words.Last())); }},
    {"away", [](Driver& driver, Words& words) { driver.Away(Number(words.Last(), 0.0)); }},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(std::string(words.Rest())); }},
    {"quit", [](Driver& driver, Words& words) { words.End(), driver.Quit(); }},
};

// After a quit every command is refused, even those that only read. The words are taken by value,
// and each command uses up its own copy.
Json Answer(Driver& driver, Words words) {
  if (driver.HasQuit()) throw DriveError("the game has quit");
  const std::string_view command = words.Next();
  for (const auto& [name, act] : kActions) {
    if (name != command) continue;
    // The action reads its words before it touches the driver, so a DriveError about them comes
    // before any effect.
    act(driver, words);
    return Json::Object();
  }
  // At least one draw is asked for, since the driver divides by the number.
  if (command == "draw") return ToJson(driver.Draw(Number(words.Last(), 1)));
  if (command == "state") return words.End(), driver.State();
  if (command == "widgets") return words.End(), Json::Object{{"widgets", ToJson(driver.Widgets())}};
  // Events are handed out once, so the check for extra words comes first: a malformed command must
  // not lose them.
  if (command == "events") return words.End(), Json::Object{{"events", ToJson(driver.Events())}};
  throw DriveError(fmt::format("there is no command {}", command));
}

}  // namespace

// Failures become an answer with ok false and the message, so one bad command does not end the
// session. Only runtime_error and what derives from it, such as DriveError, is caught; other
// exceptions pass through to the caller.
Json Driver::Execute(std::string_view line) {
  try {
    Json answer = Json::Object{{"ok", true}};
    // The command's fields are laid over the ok, so an action, which returns an empty object,
    // answers with ok alone.
    answer.Overlay(Answer(*this, Words(line)));
    return answer;
  } catch (const std::runtime_error& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace hexpour
