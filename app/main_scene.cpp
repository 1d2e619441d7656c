#include "app/main_scene.h"

namespace hexpour {

void BuildMainScene(const Launch&) {}

}  // namespace hexpour
