#include "platform/desktop/desktop_device.h"

#include <random>

namespace hexpour {

DesktopDevice::DesktopDevice(const FileStore& assets, bool verbose) : verbose_(verbose), speaker_(assets) {
  if (haptics_ && SDL_NumHaptics() > 0) motor_.reset(SDL_HapticOpen(0));
  if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
}

UtcTime DesktopDevice::UtcNow() {
  return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

uint64_t DesktopDevice::NewSeed() {
  std::random_device entropy;
  return uint64_t{entropy()} << 32 | entropy();
}

int DesktopDevice::MemoryMegabytes() { return SDL_GetSystemRAM(); }

// The game may ask every frame; the system is asked once a second.
bool DesktopDevice::IsNetworkReachable() {
  if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkCheck_) {
    reachable_ = HasNetworkLink();
    nextNetworkCheck_ = now + std::chrono::seconds(1);
  }
  return reachable_;
}

void DesktopDevice::Vibrate(Impact impact) {
  struct Pulse {
    float strength;
    Uint32 milliseconds;
  };
  const Pulse pulse = impact == Impact::Light ? Pulse{0.3f, 20} : Pulse{0.6f, 40};
  if (motor_) SDL_HapticRumblePlay(motor_.get(), pulse.strength, pulse.milliseconds);
}

// The system would open a file or start a program just as readily, and an address may come from afar.
void DesktopDevice::OpenUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    LogWarning("{} is no web address and is not opened", url);
  } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    LogWarning("Could not open {}: {}", url, SDL_GetError());
  }
}

}  // namespace hexpour
