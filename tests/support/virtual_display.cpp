#include "tests/support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <span>

namespace hexpour {

// The server picks a free display, and prints its number once it is ready.
VirtualDisplay::VirtualDisplay() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24"}) {
  if (!Eventually([this] { return server_.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  }
  name_ = ":" + std::to_string(std::stoi(server_.Output()));
  connection_ = XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("cannot connect to Xvfb");
  // A window may be gone between its listing and a question about it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() { XCloseDisplay(connection_); }

Window VirtualDisplay::Find(std::string_view title) const {
  Window root, parent, found = None;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count);
  for (const Window window : std::span(children, count)) {
    XTextProperty name;
    if (!XGetWMName(connection_, window, &name)) continue;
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
  XImage* middle =
      XGetImage(connection_, window, shape.width / 2, shape.height / 2, 1, 1, AllPlanes, ZPixmap);
  if (!middle) return false;
  const bool lit = XGetPixel(middle, 0, 0) & 0xffffff;
  XDestroyImage(middle);
  return lit;
}

void VirtualDisplay::Close(std::string_view title) const {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = Find(title),
                           .message_type = XInternAtom(connection_, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  XSendEvent(connection_, event.xclient.window, False, NoEventMask, &event);
  XFlush(connection_);
}

}  // namespace hexpour
