/*
 * Builds the frame time label on a canvas of its own with order 3000, stretched over the whole
 * node of the display.
 */
#include "engine/ui/canvas.h"
#include "game/foundation/widgets/fps_display.h"
#include "game/theme/widgets.h"

namespace hexpour {

void BuildView(FPSDisplay& display) {
  constexpr int kOverEverything = 3000;
  display.GetNode().Add<Canvas>(kOverEverything);
  display.label = theme::Label(display, "label", {.align = theme::kTopLeft, .color = Rgb(0x0000ff)});
  display.label->GetNode().Stretch();
}

}  // namespace hexpour
