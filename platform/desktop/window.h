#pragma once

#include <optional>

#include "engine/device/host.h"
#include "engine/device/screen.h"
#include "platform/desktop/sdl.h"

namespace hexpour {

// A window with a current OpenGL ES 3 context. Throws std::runtime_error where there can be none.
class Window {
 public:
  // On the player's display. Without a size it opens in portrait, as tall as fits.
  static Window Open(std::optional<Vec2> size, const FileStore& assets);
  // In memory only: it needs no display.
  static Window Offscreen(Vec2 size);

  Display GetDisplay() const;
  // From the units of pointer events, which are coarser than pixels on a dense display.
  Vec2 ToPixels(Vec2 point) const;
  bool IsMinimised() const;
  void Present();

 private:
  Window(std::optional<Vec2> size, const FileStore* assets);
  bool Create(Vec2 size);
  void SetIcon(std::string_view png);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace hexpour
