// The library's classes under SETMAP_ARCH_GROUP that the factory creates.
#pragma once

#include <algorithm>
#include <cstddef>

#include "cga_interface.h"
#include "setmap.h"
#include "setmap_outcome.h"
#include "zel_enum_type.h"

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

// One allocation site of a search: its own tracker record, the search's source file and LINE there.
#define SETMAP_CREATE_AS(OUTCOME, CLASS, NAME, LINE)                                              \
  case SETMAP_OUTCOME::OUTCOME: {                                                                 \
    static constexpr MEM_TRACKER_THUNK tracker = {NAME, sizeof(CLASS), LINE, SETMAP_MODULE_NAME}; \
    return new (&tracker, SEARCH_FILE) CLASS(arch_group);                                         \
  }
// A listed class, made in the create switch that starts at CREATE_LINE of the search's file (the
// list's own lines are not lines of that file).
#define SETMAP_CREATE(CLASS) SETMAP_CREATE_AS(CLASS, CLASS, #CLASS, CREATE_LINE)

// The case of the create switch of search THIS for a row of the class list: the row's class when
// the row's search is THIS, nothing otherwise.
#define SETMAP_CREATE_IN(THIS, SEARCH, CLASS) SETMAP_CREATE_IN_##THIS##_##SEARCH(CLASS)
#define SETMAP_CREATE_IN_CLOCK_CLOCK(CLASS) SETMAP_CREATE(CLASS)
#define SETMAP_CREATE_IN_CLOCK_TRANSCEIVER(CLASS)
#define SETMAP_CREATE_IN_CLOCK_MANU(CLASS)
#define SETMAP_CREATE_IN_TRANSCEIVER_CLOCK(CLASS)
#define SETMAP_CREATE_IN_TRANSCEIVER_TRANSCEIVER(CLASS) SETMAP_CREATE(CLASS)
#define SETMAP_CREATE_IN_TRANSCEIVER_MANU(CLASS)
#define SETMAP_CREATE_IN_MANU_CLOCK(CLASS)
#define SETMAP_CREATE_IN_MANU_TRANSCEIVER(CLASS)
#define SETMAP_CREATE_IN_MANU_MANU(CLASS) SETMAP_CREATE(CLASS)

// Rows keyed by arch-group type: strictly rising types, so that lookups can search.
template <class ROW, std::size_t N>
constexpr bool setmap_types_rising(const ROW (&rows)[N]) {
  for (std::size_t i = 1; i < N; ++i) {
    if (rows[i - 1].type >= rows[i].type) return false;
  }
  return true;
}

// The number of arch-group types that a class's rows serve: one row each.
template <class ROW, std::size_t N>
constexpr std::size_t setmap_row_types(const ROW (&)[N]) {
  return N;
}

template <class ROW>
constexpr int setmap_row_cga_id(const ROW& row) {
  return row.cga_id;
}

// No setting is read by two rows.
template <class ROW, std::size_t N>
constexpr bool setmap_cga_ids_once(const ROW (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (setmap_row_cga_id(rows[i]) == setmap_row_cga_id(rows[j])) return false;
    }
  }
  return true;
}

constexpr bool setmap_same_text(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// The internal error of an arch-group type that class CLASS does not serve.
#define SETMAP_UNKNOWN_TYPE_TEXT(CLASS) "unknown arch_type for " #CLASS " archgroup"

// The class list's source file and number of arch-group types of class CLASS are this file's
// FILE_NAME and TYPES; the file check makes sure that the class named is the file's own.
#define SETMAP_CHECK_CLASS(CLASS, TYPES)                                                               \
  static_assert(setmap_same_text(FILE_NAME, setmap_outcome_info(SETMAP_OUTCOME::CLASS).file),          \
                "the class list gives " #CLASS " this source file");                                   \
  static_assert((TYPES) == static_cast<std::size_t>(setmap_outcome_info(SETMAP_OUTCOME::CLASS).types), \
                "a row for each arch-group type that the class list gives " #CLASS)

// The checks of a class's rows (arch-group type -> setting): against the class list, by rising
// type, and each setting read by one row.
#define SETMAP_CHECK_ROWS(CLASS, ROWS)                             \
  SETMAP_CHECK_CLASS(CLASS, setmap_row_types(ROWS));               \
  static_assert(setmap_types_rising(ROWS), "rows by rising type"); \
  static_assert(setmap_cga_ids_once(ROWS), "no setting read by two rows")

// What every generated class file has after its FILE_NAME and its ROWS: their checks, and
// UNKNOWN_TYPE_TEXT made from the class's name.
#define SETMAP_CLASS_ROWS(CLASS, ROWS) \
  SETMAP_CHECK_ROWS(CLASS, ROWS);      \
  constexpr char UNKNOWN_TYPE_TEXT[] = SETMAP_UNKNOWN_TYPE_TEXT(CLASS)

// The row of a type, or null.
template <class ROW>
const ROW* setmap_find_type(const ROW* rows, std::size_t count, int type) {
  const ROW* end = rows + count;
  const ROW* row = std::lower_bound(rows, end, type, [](const ROW& r, int t) { return r.type < t; });
  return row != end && row->type == type ? row : nullptr;
}

// An enumeration setting read into a fresh holder made with `initial`: "enum_base != NULL" when the
// holder cannot be made, `failure` when the read fails. The caller releases the holder.
inline SETMAP_ENUM_HOLDER setmap_read_enum(SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file), int initial,
                                           CDB_ATOM_NODE* atom, int cga_id, const char* failure,
                                           const SETMAP_SITE& site) {
  SETMAP_ENUM_HOLDER holder = new_holder(initial, site.file);
  if (holder == nullptr) setmap_report(site, "enum_base != NULL");
  if (!ASM_MODEL::s_cga_interface->get_enum_data(atom, cga_id, holder.get())) setmap_report(site, failure);
  return holder;
}
