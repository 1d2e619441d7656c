#pragma once

#include <span>
#include <string>
#include <vector>

namespace hexpour {

inline constexpr int kSoundSampleRate = 44100;

enum class Voice { Block, Marimba, Chime, Bubble, Hum, Air };

struct Note {
  Voice voice;
  // Steps of the C major scale from middle C, which keeps every sound in one key.
  int degree;
  float start;
  float length;
  float gain = 1;
  // Semitones that the pitch slides over the note.
  float slide = 0;
};

struct Recipe {
  std::string name;
  // The clip's loudest sample. It stays well under 1, to leave room for clips that overlap.
  float peak;
  std::vector<Note> notes;
};

// Mono samples that start and end in silence.
std::vector<float> Synthesise(const Recipe& recipe);
// The bytes of a 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace hexpour
