// The library's classes under SETMAP_ARCH_GROUP that the factory creates.
#pragma once

#include "setmap.h"

// Base of every model class: the shared query_atom. Adds no data.
class SETMAP_MODEL : public SETMAP_ARCH_GROUP {
 public:
  using SETMAP_ARCH_GROUP::SETMAP_ARCH_GROUP;
  int query_atom() override;
};

// A plain host arch group that the library creates: the host's operations throughout,
// freed under the library's module name.
class SETMAP_PLAIN_ARCH_GROUP : public ASM_ARCH_GROUP {
 public:
  using ASM_ARCH_GROUP::ASM_ARCH_GROUP;
  ~SETMAP_PLAIN_ARCH_GROUP() override;

  SETMAP_TRACKED_NEW_DELETE
};

// One allocation site of a search: its own tracker record, the search's source file.
#define SETMAP_CREATE_AS(OUTCOME, CLASS, NAME)                                                        \
  case SETMAP_OUTCOME::OUTCOME: {                                                                     \
    static constexpr MEM_TRACKER_THUNK tracker = {NAME, sizeof(CLASS), __LINE__, SETMAP_MODULE_NAME}; \
    return new (&tracker, SEARCH_FILE) CLASS(arch_group);                                             \
  }
#define SETMAP_CREATE(CLASS) SETMAP_CREATE_AS(CLASS, CLASS, #CLASS)
