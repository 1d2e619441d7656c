// The driver's commands that know the game, and not only the engine.
#include "tests/drive/driver.h"

namespace hexpour {

Json Driver::State() {
  return Json::Object{
      {"screen", "splash"},     {"dialogs", Json::Array()},
      {"player", Json()},       {"progress", 0},
      {"playing", false},       {"busy", false},
      {"slots", Json::Array()}, {"tray", Json::Array(3, Json::Array())},
  };
}

void Driver::Place(int, int) { throw DriveError("no level is in play"); }

}  // namespace hexpour
