// The stand-in's settings store of an atom: one value per setting and kind.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "big_time.h"
#include "cdb_atom.h"

namespace asmhost {

enum class SETTING_KIND : int { BITVEC, BOOL, ENUM, INT, TIME, UINT };
ASMHOST_API const char* setting_kind_name(SETTING_KIND kind);

// One stored setting value; which field counts depends on the kind.
struct SETTING_VALUE {
  std::string bits;  // BITVEC: text form, most significant bit first
  bool flag = false;
  long long number = 0;  // ENUM, INT, UINT
  BIG_TIME time;
};

// The first value set in place, as most atoms hold one setting; the others sorted by setting and kind, as an
// atom holds a few, so a sorted vector is the smallest store.
struct ATOM_SETTINGS {
  using KEY = std::pair<int, SETTING_KIND>;
  using ENTRY = std::pair<KEY, SETTING_VALUE>;
  bool has_first = false;
  ENTRY first;
  std::vector<ENTRY> others;
};

}  // namespace asmhost
