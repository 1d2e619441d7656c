/*
 * Keeps what the driver may report later: log lines above or below Info become complaints even
 * when not verbose, and events queue in order until taken.
 */
#include "tests/drive/simulated_device.h"

#include "platform/desktop/system.h"

namespace hexpour {

void SimulatedDevice::Log(LogLevel level, std::string_view line) {
  if (level != LogLevel::Info) complaints_.emplace_back(line);
  PrintLog(level, line, verbose_);
}

void SimulatedDevice::Note(std::string_view kind, std::string_view name, Json params) {
  events_.push_back({std::string(kind), std::string(name), std::move(params)});
}

}  // namespace hexpour
