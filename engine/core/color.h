/*
 * A colour value with the arithmetic for tinting and blending, usable in constant expressions.
 * Nothing here clamps, so sums and bright factors may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace hexpour {

// Components run from 0 to 1; the colour is not multiplied by the alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float light) const { return {r * light, g * light, b * light, a}; }

  // Scales the alpha too, unlike Shaded, which keeps it.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Reads 0xRRGGBB and ignores higher bits: 0xff8000 gives red 1, green about 0.5 and blue 0.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace hexpour
