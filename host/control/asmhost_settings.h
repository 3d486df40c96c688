// The stand-in's settings store of an atom: one value per setting and kind.
#pragma once

#include <map>
#include <string>
#include <utility>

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

struct ATOM_SETTINGS {
  std::map<std::pair<int, SETTING_KIND>, SETTING_VALUE> values;
};

}  // namespace asmhost
