#include "tests/FailingNew.h"

#include <cstdlib>
#include <new>

std::optional<int> AllocationsLeft;

void* operator new(std::size_t size) {
  const bool exhausted = AllocationsLeft && (*AllocationsLeft)-- <= 0;
  void* memory = exhausted ? nullptr : std::malloc(size);
  return memory != nullptr ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
