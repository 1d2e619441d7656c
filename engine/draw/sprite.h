#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace hexpour {

// A picture, by its name under assets/art: "icon/coin". It is loaded when it is first drawn.
class Sprite {
 public:
  // Plain white.
  Sprite() = default;
  Sprite(const char* name) : name_(name) {}
  Sprite(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // In canvas pixels.
  Vec2 NativeSize() const;

  bool operator==(const Sprite&) const = default;

 private:
  std::string name_;
};

}  // namespace hexpour
