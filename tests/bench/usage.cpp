/*
 * Reads a process's memory from its status file under /proc and its processor time from its CPU
 * clock. Both ways throw when the process can't be read.
 */
#include "tests/bench/usage.h"

#include <fmt/core.h>
#include <malloc.h>

#include <ctime>
#include <fstream>

namespace hexpour {
namespace {

double StatusMegabytes(pid_t process, std::string_view key) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes: 2048 kB comes out as about 2.1.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024 / 1e6;
  }
  throw std::runtime_error(fmt::format("the process {} has ended", process));
}

}  // namespace

double Megabytes(pid_t process) { return StatusMegabytes(process, "VmRSS:"); }
double PeakMegabytes(pid_t process) { return StatusMegabytes(process, "VmHWM:"); }

void ForgetPeakMemory() {
  malloc_trim(0);
  // This sets the peak back to the present resident size, so the freed memory has to be trimmed
  // first.
  std::ofstream("/proc/self/clear_refs") << "5";
}

double ProcessorSeconds(pid_t process) {
  clockid_t clock;
  timespec time;
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error(fmt::format("the process {} has ended", process));
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace hexpour
