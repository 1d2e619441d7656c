/*
 * Answers the game's calls to its host through SDL, the standard library and a speaker of its own.
 */
#pragma once

#include "engine/device/host.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/speaker.h"

namespace hexpour {

class DesktopDevice : public HostDevice {
 public:
  DesktopDevice(const FileStore& assets, bool verbose);

  UtcTime UtcNow() override;
  uint64_t NewSeed() override;
  int MemoryMegabytes() override;
  bool IsNetworkReachable() override;

  void PlaySound(std::string_view clip) override { speaker_.Play(clip); }
  void Vibrate(Impact impact) override;
  void OpenUrl(std::string_view url) override;
  void Log(LogLevel level, std::string_view line) override { PrintLog(level, line, verbose_); }

  Speaker& GetSpeaker() { return speaker_; }

 private:
  bool verbose_;
  Speaker speaker_;
  SdlSubsystem haptics_{SDL_INIT_HAPTIC};
  // Empty where nothing can rumble, and Vibrate then does nothing.
  Owned<SDL_Haptic, SDL_HapticClose> motor_;
  bool reachable_ = false;
  // Starts at zero, so the first question goes to the system.
  std::chrono::steady_clock::time_point nextNetworkCheck_;
};

}  // namespace hexpour
