// The replacement operators: malloc and free underneath, so that storage may cross into code that frees it
// through another operator delete of the same runtime.
#include "failing_new.h"

#include <cstdlib>
#include <new>

namespace setmap_test {

FAILING_NEW& failing_new() {
  static FAILING_NEW state;
  return state;
}

}  // namespace setmap_test

void* operator new(std::size_t size) {
  setmap_test::FAILING_NEW& state = setmap_test::failing_new();
  if (state.armed && ++state.count == state.fail_at) throw std::bad_alloc();
  if (void* storage = std::malloc(size == 0 ? 1 : size)) return storage;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }

void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete[](void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete[](void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete(void* storage, const std::nothrow_t&) noexcept { std::free(storage); }
void operator delete[](void* storage, const std::nothrow_t&) noexcept { std::free(storage); }
