// ZEL_ENUM_TYPE<E>: the typed enumeration holder that the setting reader fills.
#pragma once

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
