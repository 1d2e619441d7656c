#include "platform/desktop/speaker.h"

#include <utility>

namespace hexpour {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
// Leaves room for a few clips at once before the limiter has to step in.
constexpr int kVolume = MIX_MAX_VOLUME * 2 / 3;
constexpr int kAnyVoice = -1;

// The mix is kept in floats, which may run past full scale on their way to the limiter.
bool OpenDevice() {
  const MutedStandardError muted;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

void Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker(const FileStore& assets) : assets_(assets) {
  Open();
  if (!open_) PrintLog(LogLevel::Warning, "There is no audio device: the game runs silent", false);
}

void Speaker::Open() {
  if (open_ || !audio_ || !OpenDevice()) return;
  open_ = true;
  Mix_AllocateChannels(kVoices);
  Mix_Volume(kAnyVoice, kVolume);
  Mix_SetPostMix(Limit, &limiter_);
}

void Speaker::Close() {
  if (!std::exchange(open_, false)) return;
  Mix_SetPostMix(nullptr, nullptr);
  clips_.clear();
  Mix_CloseAudio();
}

void Speaker::Play(std::string_view clip) {
  if (!open_) return;
  auto entry = clips_.find(clip);
  if (entry == clips_.end()) entry = clips_.emplace(clip, Load(clip)).first;
  // With every voice taken the clip is dropped: nobody misses it, while cutting one off would click.
  if (entry->second) Mix_PlayChannel(kAnyVoice, entry->second.get(), 0);
}

Speaker::Chunk Speaker::Load(std::string_view clip) const {
  try {
    const std::string wave = assets_.Read(fmt::format("sounds/{}.wav", clip));
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), SDL_TRUE));
    if (!chunk) throw FileError(Mix_GetError());
    return chunk;
  } catch (const FileError& error) {
    LogWarning("The sound {} cannot be played: {}", clip, error.what());
    return nullptr;
  }
}

}  // namespace hexpour
