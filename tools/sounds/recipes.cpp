/*
 * Describes the game's sounds as lists of notes. Effects holds the single sounds, written out or
 * put together from Phrase, Ratchet and `+`; SoundRecipes adds two series that climb the scale,
 * one recipe to a step. Nothing is synthesised here. The sounds tool names each file after its
 * recipe, so two recipes with one name would overwrite each other.
 */
#include "tools/sounds/recipes.h"

#include <cmath>

namespace hexpour {
namespace {

using enum Voice;
using Notes = std::vector<Note>;

// A step is one degree of the scale, and seven make an octave. The merge series climbs from C4 to
// G5, eleven degrees up.
constexpr int kMergeSteps = 12;
// From C5 to C7, two octaves, with both ends counted.
constexpr int kCollectSteps = 15;

// Degrees of the scale. C4 is middle C.
// clang-format off
enum : int { C3 = -7, D3, E3, F3, G3, A3, B3, C4, D4, E4, F4, G4, A4, B4, C5, D5, E5, F5, G5, A5, B5,
             C6, D6, E6, F6, G6, A6, B6, C7, D7, E7 };
// clang-format on

Notes operator+(Notes notes, const Notes& more) {
  // The second part is not moved to follow the first: its notes keep their own start times. In
  // fx_5 the closing chord comes after the tune's last note, begun at 0.34, only because its
  // phrase is given a start of 0.55.
  notes.insert(notes.end(), more.begin(), more.end());
  return notes;
}

// One note after another, `gap` seconds apart.
Notes Phrase(Voice voice, std::initializer_list<int> degrees, float start, float gap, float length,
             float gain = 1) {
  Notes notes;
  // The size before the push is the note's index, so the third note of a phrase with gap 0.17
  // starts 0.34 after `start`. A gap far below the length makes a chord: at 0.015 the notes sound
  // almost together.
  for (int degree : degrees) notes.push_back({voice, degree, start + gap * notes.size(), length, gain});
  return notes;
}

// The pegs of a wheel that slows to a stop.
Notes Ratchet(int pegs, float seconds) {
  Notes notes;
  for (int peg = 0; peg < pegs; ++peg) {
    // Steady slowing passes the share 1 - (1 - t)² of the pegs by the fraction t of the time, and
    // this solves it for t. With 40 pegs in 3 seconds, peg 30 clicks at 3 * (1 - sqrt(0.25)) =
    // 1.5, so three quarters of the pegs go by in the first half. As `peg` stays below `pegs`, the
    // root is never of a negative number.
    const float time = seconds * (1 - std::sqrt(1 - static_cast<float>(peg) / pegs));
    notes.push_back({Block, peg % 2 ? G5 : A5, time, 0.05f});
  }
  return notes;
}

// A note is {voice, degree, start, length, gain, slide}.
std::vector<Recipe> Effects() {
  // Notes that stop short leave gain and slide to the defaults of Note. A bare braced list cannot
  // stand beside `+`, so lists that are joined to a phrase name their type, Notes.
  return {
      // Button
      {"fx_0", 0.26f, {{Block, G5, 0, 0.06f}, {Bubble, C5, 0, 0.07f, 0.6f, 4}}},
      // Flyer
      {"fx_1", 0.18f, {{Air, C6, 0, 0.28f, 1, 12}, {Bubble, G5, 0.02f, 0.2f, 0.5f, 12}}},
      // Tick
      {"fx_2", 0.18f, {{Block, C6, 0, 0.05f}}},
      // Reward goes
      {"fx_3", 0.22f, {{Bubble, C5, 0, 0.14f, 1, 12}, {Air, G5, 0, 0.2f, 0.6f, 9}}},
      // Piece comes in
      {"fx_4", 0.14f, {{Air, E5, 0, 0.22f, 1, 7}, {Block, E5, 0.23f, 0.06f, 0.7f}}},
      // Game over
      {"fx_5", 0.34f,
       Phrase(Marimba, {E5, D5, C5}, 0, 0.17f, 0.4f) +
           Phrase(Marimba, {A4, E4, A3}, 0.55f, 0.015f, 0.9f, 0.7f)},
      // Level won
      {"fx_6", 0.38f,
       Phrase(Marimba, {C5, E5, G5, C6, G5}, 0, 0.1f, 0.35f) +
           Phrase(Chime, {C5, G5, C6, E6}, 0.54f, 0.025f, 1.1f, 0.55f)},
      // Pick up
      {"fx_7", 0.24f, {{Bubble, G4, 0, 0.1f, 1, 9}, {Block, C6, 0, 0.04f, 0.35f}}},
      // Put down
      {"fx_8",
       0.3f,
       {{Block, G4, 0, 0.1f}, {Bubble, C4, 0, 0.11f, 0.7f, -5}, {Block, C5, 0.035f, 0.06f, 0.35f}}},
      // Hammer
      {"fx_9", 0.4f,
       Notes{{Air, C5, 0.1f, 0.32f, 0.6f, 12}, {Block, C4, 0.4f, 0.22f}, {Bubble, G3, 0.4f, 0.25f, 1, -12}} +
           Phrase(Block, {G5, E5, A5, D5}, 0.46f, 0.055f, 0.06f, 0.3f)},
      // Saucer
      {"fx_10",
       0.16f,
       {{Hum, G5, 0, 0.55f, 1, -7}, {Hum, C5, 0.4f, 1.1f, 0.8f, 7}, {Hum, G5, 1.35f, 0.5f, 0.8f, 12}}},
      // Lock opens
      {"fx_11", 0.3f,
       Phrase(Block, {E5, C6}, 0, 0.06f, 0.05f) + Phrase(Chime, {G5, C6, G6}, 0.14f, 0.07f, 0.45f, 0.6f)},
      // Goal card
      {"fx_12", 0.26f,
       Notes{{Air, G5, 0, 0.2f, 0.5f, 7}} + Phrase(Marimba, {G4, C5, G5}, 0.06f, 0.09f, 0.35f)},
      // Shop
      {"fx_13", 0.24f, Phrase(Chime, {E6, C6}, 0, 0.13f, 0.55f)},
      // Coins shown
      {"fx_14", 0.24f, Phrase(Chime, {C6, G6, E6, A6, G6, C7}, 0, 0.045f, 0.22f)},
      // Coin arrives
      {"fx_15", 0.14f, {{Chime, G6, 0, 0.07f, 0.7f}, {Chime, C7, 0.04f, 0.18f}}},
      // Wheel spins
      {"fx_16", 0.22f, Ratchet(40, 3)},
      // Life gained
      {"fx_17", 0.28f,
       Phrase(Bubble, {C4, C4}, 0, 0.13f, 0.12f) + Phrase(Chime, {E5, G5, C6}, 0.24f, 0.07f, 0.5f, 0.6f)},
      // Reward shows
      {"fx_18", 0.26f,
       Notes{{Bubble, C5, 0, 0.09f, 1, 7}} + Phrase(Chime, {G5, E6}, 0.05f, 0.06f, 0.35f, 0.7f)},
      // Sword
      {"fx_19", 0.2f,
       Notes{{Air, G6, 0, 0.16f, 1, 9}} + Phrase(Chime, {A6, D7, E7}, 0.12f, 0.004f, 0.4f, 0.45f)},
      // Wheel's prize
      {"fx_20", 0.34f,
       Phrase(Marimba, {G4, C5, E5, G5}, 0, 0.07f, 0.25f) +
           Phrase(Chime, {C6, E6, G6, C7}, 0.3f, 0.05f, 0.75f, 0.55f)},
      // Flag
      {"fx_21", 0.16f, Phrase(Air, {G4, C5, A4}, 0, 0.1f, 0.14f) + Notes{{Block, C4, 0.3f, 0.12f, 0.6f}}},
  };
}

}  // namespace

std::vector<Recipe> SoundRecipes() {
  std::vector<Recipe> recipes = Effects();
  for (int step = 0; step < kMergeSteps; ++step) {
    // The block sounds an octave above the marimba, at half gain and for a quarter of its length.
    // In merge_11 they play G6 over G5.
    recipes.push_back({"merge_" + std::to_string(step),
                       0.2f,
                       {{Marimba, C4 + step, 0, 0.16f}, {Block, C5 + step, 0, 0.04f, 0.5f}}});
  }
  for (int step = 0; step < kCollectSteps; ++step) {
    // One chime to a step, up to C7 in collect_14.
    recipes.push_back({"collect_" + std::to_string(step), 0.16f, {{Chime, C5 + step, 0, 0.24f}}});
  }
  return recipes;
}

}  // namespace hexpour
