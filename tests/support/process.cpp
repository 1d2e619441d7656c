/*
 * Runs a command as a child whose standard streams are files in a temporary folder, so its output
 * can be read at any time and no full pipe can block it. Wait stores the exit status, and from
 * then on Signal leaves the process id alone.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/desktop/disk_store.h"

namespace hexpour {
namespace {

constexpr const char* kStreams[] = {"input", "output", "errors"};

[[noreturn]] void Become(char* const* arguments, const char* folder) {
  // The kernel kills the child when the thread that forked it ends, so a crashed test leaves
  // nothing running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (chdir(folder) == 0) {
    // The names are relative, so this has to follow chdir.
    for (int stream = 0; stream < 3; ++stream) dup2(open(kStreams[stream], O_RDWR | O_CLOEXEC), stream);
    execvp(arguments[0], arguments);
  }
  _exit(127);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, std::string_view input) {
  for (int stream = 0; stream < 3; ++stream) {
    std::ofstream(folder_ / kStreams[stream]) << (stream == STDIN_FILENO ? input : "");
  }
  // The argument list is built before fork, because allocating in the child of a threaded program
  // could deadlock.
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ == 0) Become(arguments.data(), folder_.Path().c_str());
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // Once the child has been collected, the system may give its id to another process.
  if (!status_) kill(id_, signal);
}

int Process::Wait(std::chrono::seconds patience) {
  if (status_) return *status_;
  int status = 0;
  if (!Eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }, patience)) {
    Signal(SIGKILL);
    waitpid(id_, &status, 0);
  }
  // An exit with 3 gives 3, and an end by SIGKILL gives -9.
  return status_.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
}

std::string Process::Output() const { return ReadFile(folder_ / kStreams[STDOUT_FILENO]); }
std::string Process::Errors() const { return ReadFile(folder_ / kStreams[STDERR_FILENO]); }

bool Eventually(const std::function<bool()>& done, std::chrono::seconds patience) {
  using namespace std::chrono;
  for (const auto end = steady_clock::now() + patience; !done(); std::this_thread::sleep_for(10ms)) {
    if (steady_clock::now() > end) return false;
  }
  return true;
}

}  // namespace hexpour
