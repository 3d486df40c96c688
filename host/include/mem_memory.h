// libmemory: tracked allocation with per-module accounting.
#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <string>

#include "asmhost_api.h"

// One static record per allocation site.
struct MEM_TRACKER_THUNK {
  const char* class_name;
  std::size_t size;
  int line;
  const char* module;
};

// Storage for one object; null when the allocation fails.
ASMHOST_API void* mem_new_wrapper(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file);
ASMHOST_API void mem_delete_wrapper(void* storage, const char** module);
ASMHOST_API void* mem_new_array_wrapper(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file);
ASMHOST_API void mem_delete_array_wrapper(void* storage, const char** module);

// Containers: throws std::bad_alloc when the allocation fails.
ASMHOST_API void* mem_stl_allocate(std::size_t size, const MEM_TRACKER_THUNK* tracker);
ASMHOST_API void mem_stl_deallocate(void* storage, std::size_t size, const MEM_TRACKER_THUNK* tracker);

// Tracked placement forms: the delete runs when a constructor behind the new throws.
ASMHOST_API void* operator new(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file) noexcept;
ASMHOST_API void operator delete(void* storage, const MEM_TRACKER_THUNK* tracker, const char* file) noexcept;

// The tracker record of a module's containers. Every module (shared library or executable) that
// makes containers defines its own with MEM_STL_MODULE_TRACKER; the record is local to the module,
// so MEM_STL_ALLOCATOR<T> is one type everywhere and a container's blocks are counted under the
// module whose code makes them.
#if defined(_WIN32)
extern const MEM_TRACKER_THUNK mem_stl_module_tracker;
#else
extern __attribute__((visibility("hidden"))) const MEM_TRACKER_THUNK mem_stl_module_tracker;
#endif

#define MEM_STL_MODULE_TRACKER(class_name, module) \
  extern const MEM_TRACKER_THUNK mem_stl_module_tracker = {class_name, 0, __LINE__, module}

template <class T>
class MEM_STL_ALLOCATOR {
 public:
  using value_type = T;
  template <class U>
  struct rebind {
    using other = MEM_STL_ALLOCATOR<U>;
  };

  MEM_STL_ALLOCATOR() noexcept = default;
  template <class U>
  MEM_STL_ALLOCATOR(const MEM_STL_ALLOCATOR<U>&)
  noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(mem_stl_allocate(n * sizeof(T), &mem_stl_module_tracker));
  }
  void deallocate(T* p, std::size_t n) noexcept { mem_stl_deallocate(p, n * sizeof(T), &mem_stl_module_tracker); }

  template <class U>
  bool operator==(const MEM_STL_ALLOCATOR<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const MEM_STL_ALLOCATOR<U>&) const noexcept {
    return false;
  }
};

// The host's string: every string that passes between the host and its modules.
using string = std::basic_string<char, std::char_traits<char>, MEM_STL_ALLOCATOR<char>>;

// Registers a module with the tracker for the lifetime of the object.
class ASMHOST_API MEM_INITIALIZER {
 public:
  explicit MEM_INITIALIZER(const char* module);
  ~MEM_INITIALIZER();
  MEM_INITIALIZER(const MEM_INITIALIZER&) = delete;
  MEM_INITIALIZER& operator=(const MEM_INITIALIZER&) = delete;

 private:
  const char* m_module;
};
