#include "platform/desktop/endings.h"

#include <X11/Xlib.h>

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace hexpour {
namespace {

volatile std::sig_atomic_t hungUp = 0;
Run* playing = nullptr;

void OnHangUp(int) { hungUp = 1; }

// Xlib ends the program once this returns, so it saves and ends here. The save touches neither the display
// nor OpenGL: the records go to files, and the run is not drawn again.
int OnDisplayLost(_XDisplay*) {
  if (playing) {
    LogWarning("The display has gone away: Hexpour saves and quits");
    playing->Quit();
  }
  std::fflush(nullptr);
  // Not exit(): what the libraries leave to run at exit would talk to the dead display.
  std::_Exit(EXIT_FAILURE);
}

bool IsIgnored(int signal) {
  struct sigaction now {};
  return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

Endings::Endings(Run& run) : hangUpIgnored_(IsIgnored(SIGHUP)) {
  playing = &run;
  hungUp = 0;
  // A hangup that the shell had ignored, as nohup does, stays ignored.
  if (!hangUpIgnored_) std::signal(SIGHUP, OnHangUp);
  XSetIOErrorHandler(OnDisplayLost);
}

Endings::~Endings() {
  XSetIOErrorHandler(nullptr);
  if (!hangUpIgnored_) std::signal(SIGHUP, SIG_DFL);
  playing = nullptr;
}

bool Endings::Asked() const { return hungUp != 0; }

}  // namespace hexpour
