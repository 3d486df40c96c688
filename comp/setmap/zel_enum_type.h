// ZEL_ENUM_TYPE<E>: the typed enumeration holder that the setting reader fills.
#pragma once

#include <memory>

#include "astr_strings.h"
#include "setmap_memory.h"
#include "zel_enum.h"

template <class E>
class ZEL_ENUM_TYPE : public ZEL_ENUM_BASE {
 public:
  explicit ZEL_ENUM_TYPE(E initial) { m_value = static_cast<int>(initial); }
  ~ZEL_ENUM_TYPE() override = default;

  SETMAP_TRACKED_NEW_DELETE
};

// A holder owned by one read; deleting it runs the virtual deleting destructor.
using SETMAP_ENUM_HOLDER = std::unique_ptr<ZEL_ENUM_BASE>;

// A new holder of E through the tracked allocator; null when the host has no memory.
template <class E>
SETMAP_ENUM_HOLDER setmap_new_enum_holder(int initial, const char* file) {
  static constexpr MEM_TRACKER_THUNK tracker = {"ZEL_ENUM_TYPE", sizeof(ZEL_ENUM_TYPE<E>), __LINE__,
                                                SETMAP_MODULE_NAME};
  return SETMAP_ENUM_HOLDER(new (&tracker, file) ZEL_ENUM_TYPE<E>(static_cast<E>(initial)));
}

// The user string of a value of E.
template <class E>
const char* setmap_user_string(int value) {
  return astr_get_user_string(static_cast<E>(value));
}
