/*
 * Builds the window and the device together behind one pointer, and lends both to a frame loop
 * made anew for each Play.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/frame_loop.h"

namespace hexpour {

struct Desktop::Parts {
  // Comes first, so it is made before the device and outlives it.
  Window window;
  DesktopDevice device;
};

Desktop::Desktop(std::optional<Vec2> windowSize, const FileStore& assets, bool verbose)
    : parts_(new Parts{Window::Open(windowSize, assets), DesktopDevice(assets, verbose)}) {}

Desktop::~Desktop() = default;

HostDevice& Desktop::GetDevice() { return parts_->device; }

Display Desktop::GetDisplay() const { return parts_->window.GetDisplay(); }

void Desktop::Play(Run& run) { FrameLoop(parts_->window, parts_->device.GetSpeaker(), run).Play(); }

}  // namespace hexpour
