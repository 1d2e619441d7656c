#pragma once

#include <iterator>
#include <utility>

#include "engine/core/random.h"

// The standard shuffle and distributions differ from one library to the next, and the level files must not.
namespace hexpour {

const auto& Pick(const auto& choices, Random& random) {
  return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

void Shuffle(auto& items, Random& random) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
    std::swap(items[i], items[random.Range(0, i + 1)]);
}

}  // namespace hexpour
