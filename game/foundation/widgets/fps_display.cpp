/*
 * Sets the frame rate on start and, for developers, refreshes a frame time label every frame.
 */
#include "game/foundation/widgets/fps_display.h"

#include <fmt/core.h>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace hexpour {

void FPSDisplay::Start() {
  Screen().targetFrameRate = 60;
  Screen().neverSleep = true;
}

void FPSDisplay::Update() {
  label->SetActive(IsDeveloper);
  if (!IsDeveloper) return;
  // Moves a tenth of the way each frame: from 0, frames of 20 ms give 2, then 3.8.
  deltaTime += (Time().RealDelta() - deltaTime) * 0.1f;
  label->style.size = std::floor(Screen().Size().y / 50) / GetNode().Get<Canvas>()->ScaleFactor();
  label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace hexpour
