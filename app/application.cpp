/*
 * Stores the launch, starts the run and sets the display before it builds the chosen scene, which
 * gets the stored launch and not the moved-from argument.
 */
#include "app/application.h"

#include "app/main_scene.h"
#include "app/test_scene.h"

namespace hexpour {

Application::Application(const Host& host, Launch launch) : launch_(std::move(launch)), run_(host) {
  Screen().SetDisplay(launch_.display);
  launch_.scene == SceneChoice::test ? BuildTestScene(launch_) : BuildMainScene(launch_);
}

}  // namespace hexpour
