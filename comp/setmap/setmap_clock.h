// The shared algorithm of the clock and PLL models: one enumeration, time, integer or bool setting
// of an atom turned into a register code or bit through the class's value tables.
//
// A class derives from SETMAP_CLOCK_MODEL and has: in its source file its ROWS with
// SETMAP_CLASS_ROWS and its SETMAP_CLOCK_CLASS TABLE; its value tables as private
// SETMAP_CLOCK_TABLE members, each filled in the constructor by one chained SETMAP_MAPPER
// expression and checked with setmap_clock_check_rows; a private static VALUE_TABLES array of
// setmap_clock_table rows (none for BOOL classes); and a process_atom that calls the process_
// function of its kind with a SETMAP_SITE of its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "big_time.h"
#include "setmap_mapper.h"
#include "setmap_model.h"
#include "zel_enum_type.h"

class CDB_ATOM_NODE;
class SETMAP_CLOCK_MODEL;

// A value table: setting value -> code, filled in the constructor and only read afterwards.
template <class K>
using SETMAP_CLOCK_TABLE = SETMAP_MAP<K, int>;

// A time key of a table, from its text such as "600 ps".
inline BIG_TIME setmap_clock_time(const char* text) { return BIG_TIME(SETMAP_STRING(text), true); }

// The size check after a table is filled: fewer entries than rows means two rows share a key.
template <class K>
void setmap_clock_check_rows(const SETMAP_CLOCK_TABLE<K>& table, std::size_t rows, const char* text,
                             const SETMAP_SITE& site) {
  if (table.size() != rows) setmap_report(site, text);
}

// A class's constant rows, with their number.
template <class ROW>
struct SETMAP_CLOCK_ROWS {
  template <std::size_t N>
  constexpr SETMAP_CLOCK_ROWS(const ROW (&array)[N]) : rows(array), count(N) {}
  const ROW* rows;
  std::size_t count;
};

// Arch-group type -> setting, for the TIME, INT and BOOL classes.
struct SETMAP_CLOCK_ROW {
  int type;
  int cga_id;
};

// Arch-group type -> setting and the holder of its enumeration, for the ENUM classes.
struct SETMAP_CLOCK_ENUM_ROW {
  int type;
  int cga_id;
  SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file);
};

template <class E>
constexpr SETMAP_CLOCK_ENUM_ROW setmap_clock_enum_row(int type, int cga_id) {
  return SETMAP_CLOCK_ENUM_ROW{type, cga_id, &setmap_new_enum_holder<E>};
}

// The arch-group types of a class, by rising type.
template <class ROW>
struct SETMAP_CLOCK_CLASS {
  const char* unknown_type_text;  // "unknown arch_type for <class> archgroup"
  SETMAP_CLOCK_ROWS<ROW> types;
};

// The value read: the holder's value for ENUM tables, the integer for INT tables, the time for TIME tables.
template <class K>
using SETMAP_CLOCK_READ = std::conditional_t<std::is_same_v<K, BIG_TIME>, BIG_TIME, int>;

// The table that a setting converts through.
template <class READ>
struct SETMAP_CLOCK_TABLE_ROW {
  int cga_id;
  // The code of a value; null when the table has no row for it.
  const int* (*find)(const SETMAP_CLOCK_MODEL& model, const READ& value);
  const char* miss_text;  // "rslt_iter != <member>.end()"
};

template <class MEMBER>
struct SETMAP_CLOCK_TABLE_MEMBER;

template <class CLASS, class K>
struct SETMAP_CLOCK_TABLE_MEMBER<SETMAP_CLOCK_TABLE<K> CLASS::*> {
  using MODEL = CLASS;
  using KEY = K;
};

// Exact-match lookup in the table member TABLE of a class.
template <auto TABLE>
const int* setmap_clock_find(const SETMAP_CLOCK_MODEL& model,
                             const SETMAP_CLOCK_READ<typename SETMAP_CLOCK_TABLE_MEMBER<decltype(TABLE)>::KEY>& value) {
  using MEMBER = SETMAP_CLOCK_TABLE_MEMBER<decltype(TABLE)>;
  const SETMAP_CLOCK_TABLE<typename MEMBER::KEY>& table = static_cast<const typename MEMBER::MODEL&>(model).*TABLE;
  const auto it = table.find(static_cast<typename MEMBER::KEY>(value));
  return it != table.end() ? &it->second : nullptr;
}

// Names a table of a class, from inside the class's scope (its members are private).
template <auto TABLE>
constexpr SETMAP_CLOCK_TABLE_ROW<SETMAP_CLOCK_READ<typename SETMAP_CLOCK_TABLE_MEMBER<decltype(TABLE)>::KEY>>
setmap_clock_table(int cga_id, const char* miss_text) {
  return {cga_id, &setmap_clock_find<TABLE>, miss_text};
}

// A bool setting converted by cga_id: values[bool] when values is set, otherwise the bool.
struct SETMAP_CLOCK_BOOL_ROW {
  int cga_id;
  const std::uint32_t* values;  // two entries, for false and true
};

// The settings of a class's types and of another of its lists are the same ids: a row for the
// setting of every type, and a type for the setting of every row.
template <class TYPE_ROW, std::size_t N, class ROW, std::size_t M>
constexpr bool setmap_clock_same_ids(const TYPE_ROW (&types)[N], const ROW (&rows)[M]) {
  const auto has = [](const auto* list, std::size_t count, int cga_id) {
    for (std::size_t i = 0; i < count; ++i) {
      if (list[i].cga_id == cga_id) return true;
    }
    return false;
  };
  for (const TYPE_ROW& type : types) {
    if (!has(rows, M, type.cga_id)) return false;
  }
  for (const ROW& row : rows) {
    if (!has(types, N, row.cga_id)) return false;
  }
  return true;
}

class SETMAP_CLOCK_MODEL : public SETMAP_MODEL {
 public:
  using SETMAP_MODEL::SETMAP_MODEL;

 protected:
  // A class with one table converts through it; one with several picks the table by cga_id.
  void process_enum(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                    const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW>& model_class,
                    SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<int>> tables, const SETMAP_SITE& site);
  void process_time(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                    const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                    SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<BIG_TIME>> tables, const SETMAP_SITE& site);
  void process_int(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                   const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                   SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<int>> tables, const SETMAP_SITE& site);
  // Writes the bool, 0 or 1.
  void process_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                    const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class, const SETMAP_SITE& site);
  // Writes the bool through the conversion of its cga_id.
  void process_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                    const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                    SETMAP_CLOCK_ROWS<SETMAP_CLOCK_BOOL_ROW> conversions, const SETMAP_SITE& site);

 private:
  // The type's row, or null when the atom has no index in this arch group.
  template <class ROW>
  const ROW* resolve(CDB_ATOM_NODE* atom, const SETMAP_CLOCK_CLASS<ROW>& model_class, long* index,
                     const SETMAP_SITE& site) const;
  void write_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                  const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class, const SETMAP_CLOCK_BOOL_ROW* conversions,
                  std::size_t conversion_count, const SETMAP_SITE& site);
};
