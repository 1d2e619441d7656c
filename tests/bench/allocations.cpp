/*
 * Replaces the global new and delete with malloc and free, and counts in each thread its calls to
 * new, failed ones included.
 */
#include "tests/bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t count = 0;

}  // namespace

int64_t hexpour::Allocations() { return count; }

void* operator new(size_t size) {
  ++count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
