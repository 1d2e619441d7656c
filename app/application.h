#pragma once

#include <string_view>

#include "app/options.h"
#include "engine/data/json.h"
#include "engine/device/screen.h"
#include "engine/run.h"
#include "platform/services/service_observer.h"

namespace hexpour {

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
