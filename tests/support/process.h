#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace hexpour {

// A program started in a folder of its own. It is ended, at the latest, with this object or with the test.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command, std::string_view input = "");
  ~Process();

  pid_t Id() const { return id_; }
  void Signal(int signal) const;
  // Waits for the end: the exit status, or minus the signal that ended it. Past `patience` it is killed.
  int Wait(std::chrono::seconds patience = std::chrono::minutes(1));

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TempFolder folder_;
  pid_t id_;
  std::optional<int> status_;
};

// Whether `done` comes true within that much real time.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience = std::chrono::minutes(1));

}  // namespace hexpour
