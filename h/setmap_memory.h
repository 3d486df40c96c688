// The library's use of the host's tracked allocator: module name, containers, and the
// class-level new and delete of every heap object the library creates.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "mem_memory.h"

inline constexpr char SETMAP_MODULE_NAME[] = "SETMAP";

// The library's strings are the host's string; they and its maps use the host's tracked
// allocator, under the library's record of its containers (defined once, in setmap.cpp).
template <class T>
using SETMAP_STL_ALLOCATOR = MEM_STL_ALLOCATOR<T>;
using SETMAP_STRING = string;
template <class K, class V, class COMPARE = std::less<K>>
using SETMAP_MAP = std::map<K, V, COMPARE, SETMAP_STL_ALLOCATOR<std::pair<const K, V>>>;

// Frees storage from mem_new_wrapper under the library's module name.
inline void setmap_mem_delete(void* storage) noexcept {
  const char* module = SETMAP_MODULE_NAME;
  mem_delete_wrapper(storage, &module);
}

inline void setmap_mem_delete_array(void* storage) noexcept {
  const char* module = SETMAP_MODULE_NAME;
  mem_delete_array_wrapper(storage, &module);
}

// Class-level allocation: `new (&tracker, file) T(...)` gives null when the host has no memory
// (no constructor runs), frees through the tracked placement delete when the constructor throws,
// and the deleting destructor frees under the module name.
#define SETMAP_TRACKED_NEW_DELETE                                                                            \
  static void* operator new(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file) noexcept { \
    return mem_new_wrapper(size, tracker, file);                                                             \
  }                                                                                                          \
  static void operator delete(void* storage, const MEM_TRACKER_THUNK* tracker, const char* file) noexcept {  \
    ::operator delete(storage, tracker, file);                                                               \
  }                                                                                                          \
  static void operator delete(void* storage) noexcept { setmap_mem_delete(storage); }
