#pragma once

#include "engine/core/color.h"

namespace hexpour {

// What a button's colour says: green goes on, gold pays or plays a video, blue is neutral, red leaves,
// violet is a booster and grey is locked.
enum class Face { Green, Gold, Blue, Red, Violet, Grey };

namespace theme {

inline constexpr Color kInk = Rgb(0x232a5c);
inline constexpr Color kSoftInk = Rgb(0x6a6f94);
inline constexpr Color kCream = Rgb(0xfff6e3);
inline constexpr Color kSand = Rgb(0xf5e2b8);  // a panel on cream
inline constexpr Color kGold = Rgb(0xffbe21);
inline constexpr Color kDim = Rgb(0x10153d, 0.82f);
inline constexpr Color kBackdropLight = Rgb(0x6f95f0);
inline constexpr Color kBackdropDark = Rgb(0x3543a3);
inline constexpr Color kNavy = Rgb(0x28337f);  // bars and bases on the backdrop
inline constexpr Color kSlot = Rgb(0xc4cff5);

// In the order of HexaColor.
inline constexpr Color kTileColors[] = {Rgb(0x3b8bff), Rgb(0x46c84b), Rgb(0xff4d55), Rgb(0xffc928),
                                        Rgb(0xf4f1ea), Rgb(0xa35cf0), Rgb(0x2fdce0), Rgb(0x3a3d4d)};

struct FaceColors {
  const char* name;
  Color fill, outline;
};

constexpr FaceColors ColorsOf(Face face) {
  constexpr FaceColors kFaces[] = {
      {"green", Rgb(0x4fcf3f), Rgb(0x17591f)},  {"gold", kGold, Rgb(0x7a4408)},
      {"blue", Rgb(0x3b9bff), Rgb(0x173f8a)},   {"red", Rgb(0xff5a5f), Rgb(0x7a1830)},
      {"violet", Rgb(0x8f5cf0), Rgb(0x3d2080)}, {"grey", Rgb(0x9aa3c4), Rgb(0x3c4468)},
  };
  return kFaces[static_cast<int>(face)];
}

}  // namespace theme
}  // namespace hexpour
