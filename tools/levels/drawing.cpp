/*
 * Turns a text picture into linked slots and gives a level its goal. DrawBoard collects the words
 * by place, lets MakeSlots build the slots from those places, and has Furnish fill each slot from
 * its word. SetGoal counts the locks on the board, so it must run after they are set.
 */
#include "tools/levels/drawing.h"

#include <map>
#include <sstream>

#include "tools/levels/grid.h"

namespace hexpour {
namespace {

constexpr int kColumnWidth = 6;
// Both in the order of their enumerations.
constexpr std::string_view kColorLetters = "bgrywpck";
// A letter's place is the value of its lock, so the order here must follow the enumeration.
constexpr std::string_view kLockLetters = ".A$#-IW";

void Furnish(HexaData& slot, const std::string& word) {
  std::istringstream in(word);
  if (const size_t lock = kLockLetters.find(word.front()); lock != std::string_view::npos) {
    slot.Type = static_cast<HexaTypeUnlock>(lock);
    // "I3b3g2" gives ice with value 3, then the runs b3 and g2. After "." or "AD" no number can be
    // read; the stream fails and the loop below does not run.
    in.ignore() >> slot.ValueLock;
  }
  char letter;
  for (int size; in >> letter >> size;) {
    slot.AddHexaData({static_cast<HexaColor>(kColorLetters.find(letter)), size});
  }
}

}  // namespace

SlotList DrawBoard(std::string_view picture) {
  // Keyed by column and line, which is board order.
  std::map<std::pair<int, int>, std::string> words;
  std::istringstream lines{std::string(picture)};
  int line_number = 0;
  for (std::string line; std::getline(lines, line); ++line_number) {
    for (size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos;) {
      const std::string word = line.substr(at, line.find(' ', at) - at);
      words[{at / kColumnWidth, line_number}] = word;
      at += word.size();
    }
  }

  // Columns 0 to 6 have their middle at 3 and become -3 to 3. Lines count downwards but rows
  // upwards, so of seven lines the top one is row 3.
  const int middle_column = (words.begin()->first.first + words.rbegin()->first.first) / 2;
  Shape shape;
  for (const auto& [place, word] : words) {
    shape.push_back({place.first - middle_column, line_number / 2 - place.second});
  }
  SlotList slots = MakeSlots(shape);
  auto slot = slots.begin();
  // The shape was filled in the order of this same map, so slots and words run in step.
  for (const auto& [place, word] : words) Furnish(**slot++, word);
  return slots;
}

void SetGoal(LevelData& level, int number, int tiles) {
  const auto count = [&](HexaTypeUnlock kind) {
    return static_cast<int>(std::ranges::count(level.HexaBlocks, kind, &HexaData::Type));
  };
  level.Level = number;
  level.Name = "Level " + std::to_string(number);
  level.LevelRequirment = tiles;
  level.RequirmentData = {.HexaStackRequirment = tiles,
                          .HexaWoodRequirment = count(HexaTypeUnlock::LockWood),
                          .HexaIceRequirment = count(HexaTypeUnlock::LockIce)};
}

}  // namespace hexpour
