#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/device/host.h"
#include "platform/desktop/limiter.h"
#include "platform/desktop/sdl.h"

namespace hexpour {

// Plays clips over one another. Without an audio device it warns once and stays silent.
class Speaker {
 public:
  explicit Speaker(const FileStore& assets);
  ~Speaker() { Close(); }

  void Play(std::string_view clip);
  // Asleep, it has let go of the device, which would keep a thread mixing silence.
  void SetAsleep(bool asleep) { asleep ? Close() : Open(); }

 private:
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  void Open();
  void Close();
  Chunk Load(std::string_view clip) const;

  const FileStore& assets_;
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  Limiter limiter_;  // the audio thread's alone
  std::map<std::string, Chunk, std::less<>> clips_;
};

}  // namespace hexpour
