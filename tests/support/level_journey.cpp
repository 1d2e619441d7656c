/*
 * Puts a chosen level on the board, works its dialogs through taps, and reads back the open
 * dialogs and the analytics events. Events collect in events_ whenever Sent is called, and Play
 * empties that list.
 */
#include "tests/support/level_journey.h"

namespace hexpour {

void LevelJourney::Play(int number, std::initializer_list<std::string_view> slots, int goal) {
  LevelData level = LevelOn(Column(slots), goal);
  level.Level = number;
  events_.clear();
  Resume(level);
  Settle();
}

void LevelJourney::Press(std::string_view name) {
  TapWhenReady(name);
  game->Wait(0.7);
}

void LevelJourney::WatchAd() {
  AwaitScreen("ad");
  game->Wait(5.5);
  Press("Ad.btnClose");
}

std::vector<std::string> LevelJourney::Dialogs() {
  return FromJson<std::vector<std::string>>(game->State()["dialogs"]);
}

std::vector<Json> LevelJourney::Sent(std::string_view name) {
  // Events taken from the driver are kept, so a later question about another name still finds
  // them.
  std::ranges::move(game->Events(), std::back_inserter(events_));
  std::vector<Json> sent;
  for (const OutsideEvent& event : events_) {
    if (event.kind == "analytics" && event.name == name) sent.push_back(event.params);
  }
  return sent;
}

std::vector<std::string> LevelJourney::Sent(std::string_view name, std::string_view parameter) {
  std::vector<std::string> values;
  for (const Json& params : Sent(name)) {
    // An event whose parameter reads as null is left out, so the result can be shorter than
    // Sent(name).
    if (!params[parameter].IsNull()) values.push_back(params[parameter].AsString());
  }
  return values;
}

}  // namespace hexpour
