#pragma once

#include <functional>
#include <string_view>

#include "engine/data/enumeration.h"
#include "engine/data/json.h"
#include "engine/device/screen.h"
#include "engine/run.h"

namespace hexpour {

HEXPOUR_ENUM(SceneChoice, main, test);

// Hears what the outside services are told. The kinds are "analytics", "attribution", "property" and "ad".
using ServiceObserver = std::function<void(std::string_view kind, std::string_view name, Json params)>;

// All that tells one launch from another, apart from its host.
struct Launch {
  Display display;
  Json settings;
  SceneChoice scene = SceneChoice::main;
  bool debug = false;
  ServiceObserver observer = [](std::string_view, std::string_view, Json) {};
};

// The game put together on a host, ready for its first frame.
class Application {
 public:
  Application(const Host& host, Launch launch);

  Run& GetRun() { return run_; }

 private:
  // Declared first, so that the scene may refer to it to the very end.
  const Launch launch_;
  Run run_;
};

}  // namespace hexpour
