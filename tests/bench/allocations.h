#pragma once

#include <cstdint>

namespace hexpour {

// How often this thread has called `new`.
int64_t Allocations();

}  // namespace hexpour
