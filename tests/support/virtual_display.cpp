/*
 * Starts an Xvfb server as a child process and acts on the windows in it. An Xlib connection finds
 * windows by title, reads pixels and sends the close message, while short-lived xdotool processes
 * supply mouse and keys. Titles are looked up anew in each call, so no window id is kept.
 */
#include "tests/support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <csignal>
#include <span>
#include <utility>

namespace hexpour {

// The server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(glm::ivec2 screen)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", screen.x, screen.y)}) {
  // The line break shows that the number is complete; without it, the "1" of "12" could be taken
  // for the whole.
  if (!Eventually([this] { return server_.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  }
  name_ = ":" + std::to_string(std::stoi(server_.Output()));
  connection_ = XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("cannot connect to Xvfb");
  // A window may be gone between its listing and a question about it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() {
  // After Lose this is null and already closed. Otherwise it closes here, before server_ is
  // destroyed and its server ended.
  if (connection_) XCloseDisplay(connection_);
}

// Our own connection goes first: Xlib would end this program, too, when the server went.
void VirtualDisplay::Lose() {
  XCloseDisplay(std::exchange(connection_, nullptr));
  server_.Signal(SIGKILL);
  server_.Wait();
}

Window VirtualDisplay::Find(std::string_view title) const {
  Window root, parent, found = None;
  Window* children = nullptr;
  unsigned count = 0;
  // Only direct children of the root are listed. That suffices because no window manager puts
  // frames around them.
  XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count);
  for (const Window window : std::span(children, count)) {
    XTextProperty name;
    if (!XGetWMName(connection_, window, &name)) continue;
    // XQueryTree lists windows from bottom to top, so of several with the same title the topmost
    // is kept.
    if (title == reinterpret_cast<const char*>(name.value)) found = window;
    XFree(name.value);
  }
  XFree(children);
  return found;
}

bool VirtualDisplay::ShowsPicture(std::string_view title) const {
  const Window window = Find(title);
  XWindowAttributes shape;
  if (!window || !XGetWindowAttributes(connection_, window, &shape)) return false;
  // The middle pixel stands for the whole picture.
  return PixelAt(window, shape.width / 2, shape.height / 2) != 0;
}

unsigned long VirtualDisplay::PixelAt(Window window, int x, int y) const {
  XImage* image = XGetImage(connection_, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  // A single pixel was fetched, so it lies at 0, 0 of the image. The mask keeps the 24 bits of
  // colour.
  const unsigned long rgb = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return rgb;
}

Color VirtualDisplay::ColorAt(std::string_view title, Vec2 point) const {
  return Rgb(PixelAt(Find(title), static_cast<int>(point.x), static_cast<int>(point.y)));
}

void VirtualDisplay::Drag(std::string_view title, Vec2 from, Vec2 to) const {
  // The window is looked up once, so both ends of the drag refer to the same one. For a point at
  // 10, 20 this gives "mousemove --window ID 10 20".
  const auto moveTo = [window = Find(title)](Vec2 point) {
    return fmt::format("mousemove --window {} {:.0f} {:.0f}", window, point.x, point.y);
  };
  // The "-" makes xdotool read its commands from standard input. The sleeps keep press, move and
  // release apart in time.
  Process mouse(
      {"env", "DISPLAY=" + name_, "xdotool", "-"},
      fmt::format("{} mousedown 1 sleep 0.05 {} sleep 0.05 mouseup 1 sleep 0.2\n", moveTo(from), moveTo(to)));
  if (mouse.Wait() != 0) throw std::runtime_error("xdotool failed: " + mouse.Errors());
}

// Without a window manager the keys go where the pointer is.
void VirtualDisplay::Press(std::string_view title, std::string_view key) const {
  // The pointer goes just inside the window's top left corner, so that the key reaches this
  // window.
  Process keyboard({"env", "DISPLAY=" + name_, "xdotool", "-"},
                   fmt::format("mousemove --window {} 1 1 key {} sleep 0.2\n", Find(title), key));
  if (keyboard.Wait() != 0) throw std::runtime_error("xdotool failed: " + keyboard.Errors());
}

void VirtualDisplay::Close(std::string_view title) const {
  // This is the message by which a window manager asks a window to close, so the program can still
  // end in its own way.
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = Find(title),
                           .message_type = XInternAtom(connection_, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  XSendEvent(connection_, event.xclient.window, False, NoEventMask, &event);
  // Xlib holds requests back in a buffer, and no later call here would send this one.
  XFlush(connection_);
}

}  // namespace hexpour
