// Linked into a copy of the program: from `main` on there is no memory, not even for the C++
// runtime's own needs. The linker sends the calls of `main`, `malloc` and `calloc` here.

#include <cstddef>

namespace {

bool Starved = false;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" {

int __real_main(int argc, char** argv);
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);

int __wrap_main(int argc, char** argv) {
  Starved = true;
  return __real_main(argc, argv);
}

void* __wrap_malloc(std::size_t size) {
  return Starved ? nullptr : __real_malloc(size);
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
  return Starved ? nullptr : __real_calloc(count, size);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
