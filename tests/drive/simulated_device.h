#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/record.h"
#include "engine/device/host.h"

namespace hexpour {

// Something that left the game: a sound, a vibration, an address opened, a word to a service.
struct OutsideEvent {
  std::string kind;
  std::string name;
  Json params = Json::Object();
  HEXPOUR_RECORD(kind, name, params);
};

// A phone that does the same every time, and notes what it is asked to do.
class SimulatedDevice : public HostDevice {
 public:
  SimulatedDevice(uint64_t seed, UtcTime start, bool verbose)
      : seeds_(seed), start_(start), verbose_(verbose) {}

  UtcTime UtcNow() override { return start_ + std::chrono::round<UtcTime::duration>(elapsed_); }
  uint64_t NewSeed() override { return seeds_.Next(); }
  int MemoryMegabytes() override { return 8192; }
  bool IsNetworkReachable() override { return reachable_; }

  void PlaySound(std::string_view clip) override { Note("sound", clip); }
  void Vibrate(Impact impact) override { Note("haptic", impact == Impact::Light ? "light" : "medium"); }
  void OpenUrl(std::string_view url) override { Note("url", url); }
  void Log(LogLevel level, std::string_view line) override;

  void Pass(double seconds) { elapsed_ += std::chrono::duration<double>(seconds); }
  void SetNetwork(bool reachable) { reachable_ = reachable; }
  void Note(std::string_view kind, std::string_view name, Json params = Json::Object());

  std::vector<OutsideEvent> TakeEvents() { return std::exchange(events_, {}); }
  const std::vector<std::string>& Complaints() const { return complaints_; }

 private:
  Random seeds_;
  UtcTime start_;
  std::chrono::duration<double> elapsed_{0};
  bool verbose_;
  bool reachable_ = true;
  std::vector<OutsideEvent> events_;
  std::vector<std::string> complaints_;
};

}  // namespace hexpour
