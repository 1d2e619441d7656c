#include "platform/desktop/window.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <csignal>

namespace hexpour {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};

// Where SDL finds no display it settles for a driver that shows nothing. That is of use only to whoever
// asked for it by name.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (asked && *asked) || (driver != "offscreen" && driver != "dummy");
}

Vec2 PortraitSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return Display().size;
  constexpr Vec2 kShape{9, 16};
  // A tenth is left for the title bar and for air.
  return kShape * std::floor(0.9f * std::min(room.w / kShape.x, room.h / kShape.y));
}

}  // namespace

Window Window::Open(std::optional<Vec2> size, const FileStore& assets) {
  // SDL turns these into a request to quit, but not if the shell that started us had them ignored.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  SDL_SetHint(SDL_HINT_APP_NAME, "Hexpour");
  // Through EGL, a missing driver is an error to report; through GLX, it ends the program on the spot.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return Window(size, &assets);
}

Window Window::Offscreen(Vec2 size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return Window(size, nullptr);
}

Window::Window(std::optional<Vec2> size, const FileStore* assets) {
  if (!video_ || !HasDisplay()) throw std::runtime_error("there is no display to open a window on");
  if (!size) size = PortraitSize();
  if (!Create(*size)) {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  }
  if (!assets) return;

  SetIcon(assets->Read("art/icon/app.png"));
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  // Adaptive sync lets a late frame through rather than halving the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(window_.get());
}

bool Window::Create(Vec2 size) {
  const std::pair<SDL_GLattr, int> attributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 0},
  };
  for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

  const MutedStandardError muted;
  window_.reset(SDL_CreateWindow(
      "Hexpour", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
      static_cast<int>(size.y),
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  return context_ != nullptr;
}

void Window::SetIcon(std::string_view png) {
  int width, height;
  const Owned<stbi_uc, stbi_image_free> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                            &width, &height, nullptr, STBI_rgb_alpha));
  if (!pixels) throw std::runtime_error("the icon among the assets is damaged");
  const Owned<SDL_Surface, SDL_FreeSurface> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), icon.get());
}

Display Window::GetDisplay() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  Display display{.size = glm::max(pixels, 1)};

  const int index = SDL_GetWindowDisplayIndex(window_.get());
  if (float dpi; SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0 && dpi > 0) display.dpi = dpi;
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
    display.refreshRate = mode.refresh_rate;
  }
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (largest > 0) display.largestTexture = largest;
  return display;
}

Vec2 Window::ToPixels(Vec2 point) const {
  glm::ivec2 units, pixels;
  SDL_GetWindowSize(window_.get(), &units.x, &units.y);
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  return point * Vec2(pixels) / Vec2(glm::max(units, 1));
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace hexpour
