#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace hexpour {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.626;
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr double kWobblesPerSecond = 9;
constexpr double kNoiseBandWidth = 0.5;

struct Partial {
  double ratio;
  double gain;
  // How often it falls to a third, or so, over the note.
  double decay;
};

struct Timbre {
  double attack;
  Partial partials[3];
  // A band of noise round the note's pitch.
  Partial noise;
  // In semitones.
  double wobble;
};

// By Voice. The odd ratios are the overtones of struck bars.
constexpr Timbre kTimbres[] = {
    {.attack = 0.001, .partials = {{1, 1, 6}, {2.57, 0.4, 10}, {4.1, 0.15, 16}}, .noise = {3, 1.2, 22}},
    {.attack = 0.002, .partials = {{1, 1, 4.5}, {4, 0.22, 14}, {9.2, 0.04, 30}}, .noise = {4, 0.3, 40}},
    {.attack = 0.002, .partials = {{1, 1, 4}, {2, 0.25, 6}, {5.4, 0.05, 14}}},
    {.attack = 0.005, .partials = {{1, 1, 3}, {2, 0.12, 6}}},
    {.attack = 0.15, .partials = {{1, 1, 0.5}, {2, 0.3, 1}, {3, 0.1, 2}}, .wobble = 0.7},
    {.attack = 0.06, .noise = {1, 2.5, 1.5}},
};

double Frequency(int degree) {
  const int step = (degree % 7 + 7) % 7;
  return kMiddleC * std::exp2((degree - step) / 7 + kMajorScale[step] / 12.0);
}

// From 0 to 1, level at both ends.
double Swell(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(t, 1.0)); }

// White noise through a state-variable band-pass filter.
class NoiseBand {
 public:
  double Next(double frequency) {
    const double tuning = kTurn * std::min(frequency / kSoundSampleRate, 0.15);
    low_ += tuning * band_;
    band_ += tuning * (random_.Range(-1.0f, 1.0f) - low_ - kNoiseBandWidth * band_);
    return band_;
  }

 private:
  Random random_{1};
  double low_ = 0;
  double band_ = 0;
};

void Mix(const Note& note, std::vector<float>& samples) {
  const Timbre& timbre = kTimbres[static_cast<int>(note.voice)];
  const auto first = static_cast<size_t>(note.start * kSoundSampleRate);
  const auto count = static_cast<size_t>(note.length * kSoundSampleRate);
  samples.resize(std::max(samples.size(), first + count));

  NoiseBand noise;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSoundSampleRate;
    const double age = time / note.length;
    const double bend = note.slide * age + timbre.wobble * std::sin(kTurn * kWobblesPerSecond * time);
    const double frequency = Frequency(note.degree) * std::exp2(bend / 12);
    phase += kTurn * frequency / kSoundSampleRate;

    const auto level = [age](const Partial& partial) {
      return partial.gain * std::exp(-partial.decay * age);
    };
    double sample = level(timbre.noise) * noise.Next(frequency * timbre.noise.ratio);
    for (const Partial& partial : timbre.partials) sample += level(partial) * std::sin(phase * partial.ratio);
    // Every note swells from silence and spends its last third going back to it, so none can click.
    samples[first + i] +=
        static_cast<float>(note.gain * sample * Swell(time / timbre.attack) * Swell(3 * (1 - age)));
  }
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  std::vector<float> samples;
  for (const Note& note : recipe.notes) Mix(note, samples);
  const auto [lowest, highest] = std::ranges::minmax(samples);
  for (float& sample : samples) sample *= recipe.peak / std::max(-lowest, highest);
  return samples;
}

std::string EncodeWav(std::span<const float> samples) {
  std::string bytes;
  const auto put = [&bytes](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  };
  bytes += "RIFF";
  put(36 + 2 * samples.size(), 4);
  bytes += "WAVEfmt ";
  put(16, 4);                    // the size of the format block
  put(1, 2);                     // plain samples
  put(1, 2);                     // one channel
  put(kSoundSampleRate, 4);      // samples a second
  put(2 * kSoundSampleRate, 4);  // bytes a second
  put(2, 2);                     // bytes a sample
  put(16, 2);                    // bits a sample
  bytes += "data";
  put(2 * samples.size(), 4);
  for (float sample : samples) put(static_cast<uint16_t>(std::lround(sample * 32767)), 2);
  return bytes;
}

}  // namespace hexpour
