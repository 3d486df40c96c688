// The outcomes of the factory's dispatch: null, a plain host group, or one model class of the class
// list (setmap_classes.def).
#pragma once

#include <cstddef>
#include <cstdint>

class ASM_ARCH_GROUP;
class ASMDB_ARCH_GROUP_BASE;

enum class SETMAP_OUTCOME : std::uint8_t {
  NONE,
  PLAIN,
#define X(SEARCH, CLASS, TYPES, STEM) CLASS,
#include "setmap_classes.def"
#undef X
};

// The searches that the factory joins.
enum class SETMAP_SEARCH : std::uint8_t { NONE, CLOCK, TRANSCEIVER, MANU };

// What the class list says of an outcome.
struct SETMAP_OUTCOME_INFO {
  SETMAP_SEARCH search;  // the search whose create switch makes it
  int types;             // its number of arch-group types in the dispatch table
  const char* file;      // its class's source file; null for NONE and PLAIN
};

// Indexed by outcome.
inline constexpr SETMAP_OUTCOME_INFO SETMAP_OUTCOMES[] = {
    {SETMAP_SEARCH::NONE, 268, nullptr},
    {SETMAP_SEARCH::MANU, 32, nullptr},
#define X(SEARCH, CLASS, TYPES, STEM) {SETMAP_SEARCH::SEARCH, TYPES, "comp/setmap/" #STEM ".cpp"},
#include "setmap_classes.def"
#undef X
};

constexpr const SETMAP_OUTCOME_INFO& setmap_outcome_info(SETMAP_OUTCOME outcome) {
  return SETMAP_OUTCOMES[static_cast<std::size_t>(outcome)];
}

// The types first to last, both included, have one outcome.
struct SETMAP_SEARCH_ROW {
  int first;
  int last;
  SETMAP_OUTCOME outcome;
};
