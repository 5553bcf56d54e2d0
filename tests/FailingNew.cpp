#include "tests/FailingNew.h"

#include <cstdlib>
#include <new>

std::optional<int> AllocationsLeft;

// This form is replaced too, or a sanitizer's own would be paired with the `delete` below.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  const bool exhausted = AllocationsLeft && (*AllocationsLeft)-- <= 0;
  return exhausted ? nullptr : std::malloc(size);
}

void* operator new(std::size_t size) {
  void* memory = operator new(size, std::nothrow);
  return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
