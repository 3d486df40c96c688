// The shared algorithms of the generated transceiver models: one enumeration setting written as
// its user string, or one bit-vector setting written bit by bit.
#pragma once

#include <array>
#include <cstddef>

#include "setmap_memory.h"
#include "setmap_model.h"
#include "zel_enum_type.h"

class CDB_ATOM_NODE;

inline constexpr int SETMAP_NO_REMAP = -1;

// Setting-table row of an enum-string model: the setting that a type reads and its enumeration.
struct SETMAP_ENUM_STR_ROW {
  int type;
  int cga_id;
  int initial;  // the holder's value before the read
  SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file);
  const char* (*user_string)(int value);
  int remap;  // SETMAP_NO_REMAP, or which of the class's remaps the user string goes through
};

template <class E>
constexpr SETMAP_ENUM_STR_ROW setmap_enum_row(int type, int cga_id, int initial = -1) {
  return SETMAP_ENUM_STR_ROW{
      type, cga_id, initial, &setmap_new_enum_holder<E>, &setmap_user_string<E>, SETMAP_NO_REMAP,
  };
}

// A row whose user string is written as what the class's remap number `remap` maps it to.
template <class E>
constexpr SETMAP_ENUM_STR_ROW setmap_remap_row(int type, int cga_id, int remap) {
  SETMAP_ENUM_STR_ROW row = setmap_enum_row<E>(type, cga_id);
  row.remap = remap;
  return row;
}

// Every row's remap is one of the class's count remaps.
template <std::size_t N>
constexpr bool setmap_remaps_below(const SETMAP_ENUM_STR_ROW (&rows)[N], int count) {
  for (const SETMAP_ENUM_STR_ROW& row : rows) {
    if (row.remap != SETMAP_NO_REMAP && (row.remap < 0 || row.remap >= count)) return false;
  }
  return true;
}

// A user string -> written string map.
using SETMAP_STRING_MAP = SETMAP_MAP<SETMAP_STRING, SETMAP_STRING>;

// A map that some rows' user strings go through, and the text of a user string that it lacks.
struct SETMAP_STRING_REMAP {
  const SETMAP_STRING_MAP* map;
  const char* miss_text;
};

// User-string row: the overload that a setting's value goes through.
struct SETMAP_USER_STRING_ROW {
  int cga_id;
  const char* (*user_string)(int value);
};

// Which value of a model's family flag reads a row (see SETMAP_FAMILY_TRANSCEIVER_MODEL).
enum class SETMAP_READ_WHEN { ALWAYS, SIDE_SETTINGS, PLAIN_SETTINGS };

struct SETMAP_FAMILY_ENUM_STR_ROW {
  SETMAP_READ_WHEN when;
  SETMAP_ENUM_STR_ROW setting;
};

constexpr const SETMAP_ENUM_STR_ROW& setmap_setting_of(const SETMAP_ENUM_STR_ROW& row) { return row; }
constexpr const SETMAP_ENUM_STR_ROW& setmap_setting_of(const SETMAP_FAMILY_ENUM_STR_ROW& row) { return row.setting; }

// The checks of SETMAP_CLASS_ROWS for rows in which a type that the flag decides has its
// side-settings row and then its plain one.
constexpr int setmap_row_cga_id(const SETMAP_FAMILY_ENUM_STR_ROW& row) { return row.setting.cga_id; }

template <std::size_t N>
constexpr std::size_t setmap_row_types(const SETMAP_FAMILY_ENUM_STR_ROW (&rows)[N]) {
  std::size_t types = 0;
  for (const SETMAP_FAMILY_ENUM_STR_ROW& row : rows) types += row.when != SETMAP_READ_WHEN::PLAIN_SETTINGS;
  return types;
}

template <std::size_t N>
constexpr bool setmap_types_rising(const SETMAP_FAMILY_ENUM_STR_ROW (&rows)[N]) {
  for (std::size_t i = 1; i < N; ++i) {
    const bool second_half = rows[i].when == SETMAP_READ_WHEN::PLAIN_SETTINGS;
    if (second_half ? rows[i - 1].setting.type != rows[i].setting.type
                    : rows[i - 1].setting.type >= rows[i].setting.type) {
      return false;
    }
  }
  return true;
}

// The user-string table of a setting table, by rising cga_id; a repeated cga_id does not compile.
template <class ROW, std::size_t N>
constexpr std::array<SETMAP_USER_STRING_ROW, N> setmap_user_string_rows(const ROW (&rows)[N]) {
  std::array<SETMAP_USER_STRING_ROW, N> table{};
  for (std::size_t i = 0; i < N; ++i) {
    const SETMAP_ENUM_STR_ROW& row = setmap_setting_of(rows[i]);
    std::size_t j = i;
    while (j > 0 && table[j - 1].cga_id > row.cga_id) {
      table[j] = table[j - 1];
      --j;
    }
    if (j > 0 && table[j - 1].cga_id == row.cga_id) throw "cga_id read by two types";
    table[j] = SETMAP_USER_STRING_ROW{row.cga_id, row.user_string};
  }
  return table;
}

struct SETMAP_ENUM_STR_TABLE {
  const char* unknown_type_text;  // "unknown arch_type for <class> archgroup"
  const SETMAP_ENUM_STR_ROW* rows;
  std::size_t row_count;
  // By rising cga_id; null for a one-row class, whose row gives its overload directly.
  const SETMAP_USER_STRING_ROW* user_strings;
  std::size_t user_string_count;
};

// Setting-table row of a bit-vector model.
struct SETMAP_BITVEC_ROW {
  int type;
  int cga_id;
};

struct SETMAP_BITVEC_TABLE {
  const char* unknown_type_text;
  const SETMAP_BITVEC_ROW* rows;
  std::size_t row_count;
};

// The current-atom index behind the hard-IP gate: -1 unless the current atom is a hard-IP atom
// (block type 406) of a hard-IP arch group (descriptor block type 380).
long setmap_hard_ip_index(const ASMDB_ARCH_GROUP_BASE* arch_group);

// Where a model writes: the resolved index, or the current-atom index behind the hard-IP gate.
enum class SETMAP_INDEX_FORM { RESOLVED, HARD_IP };

class SETMAP_TRANSCEIVER_MODEL : public SETMAP_MODEL {
 public:
  using SETMAP_MODEL::SETMAP_MODEL;

 protected:
  // One enumeration setting written as the user string of its value, or as what the row's remap
  // (an entry of remaps) maps that string to.
  void process_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, const SETMAP_ENUM_STR_TABLE& table,
                        SETMAP_INDEX_FORM form, const SETMAP_SITE& site, const SETMAP_STRING_REMAP* remaps = nullptr);
  // One bit-vector setting written bit by bit.
  void process_bitvec(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, const SETMAP_BITVEC_TABLE& table,
                      SETMAP_INDEX_FORM form, const SETMAP_SITE& site);
  // The index of the form, -1 when the atom has nothing to write. Inline, as a step of each
  // family's algorithm: a call of its own costs the small families a tenth of their host calls.
  long atom_index(const CDB_ATOM_NODE* atom, SETMAP_INDEX_FORM form) const {
    if (form == SETMAP_INDEX_FORM::HARD_IP) return setmap_hard_ip_index(m_arch_group);
    long index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
    resolve_index(atom, &index, &block_type);
    return index;
  }
};

// The setting tables of a model whose family picks the setting of some of its types.
struct SETMAP_FAMILY_ENUM_STR_TABLES {
  SETMAP_ENUM_STR_TABLE side_settings;   // m_use_side_settings true
  SETMAP_ENUM_STR_TABLE plain_settings;  // m_use_side_settings false
};

// Both setting tables and the one user-string table of every row, built from rows by rising type in which
// a type that the flag decides has its side-settings row and then its plain one.
template <std::size_t TYPES, std::size_t N>
struct SETMAP_FAMILY_ENUM_STR_DATA {
  std::array<SETMAP_ENUM_STR_ROW, TYPES> side_settings;
  std::array<SETMAP_ENUM_STR_ROW, TYPES> plain_settings;
  std::array<SETMAP_USER_STRING_ROW, N> user_strings;

  constexpr SETMAP_FAMILY_ENUM_STR_TABLES tables(const char* unknown_type_text) const {
    return {{unknown_type_text, side_settings.data(), TYPES, user_strings.data(), N},
            {unknown_type_text, plain_settings.data(), TYPES, user_strings.data(), N}};
  }
};

template <std::size_t TYPES, std::size_t N>
constexpr SETMAP_FAMILY_ENUM_STR_DATA<TYPES, N> setmap_family_enum_str_data(
    const SETMAP_FAMILY_ENUM_STR_ROW (&rows)[N]) {
  if (!setmap_types_rising(rows)) throw "rows by rising type";
  SETMAP_FAMILY_ENUM_STR_DATA<TYPES, N> data{{}, {}, setmap_user_string_rows(rows)};
  std::size_t side = 0;
  std::size_t plain = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const SETMAP_FAMILY_ENUM_STR_ROW& row = rows[i];
    const bool second_half = row.when == SETMAP_READ_WHEN::PLAIN_SETTINGS;
    if (second_half != (i > 0 && rows[i - 1].when == SETMAP_READ_WHEN::SIDE_SETTINGS)) {
      throw "a side-settings row and its plain row go together";
    }
    if (!second_half && side == TYPES) throw "more types than TYPES";
    if (row.when != SETMAP_READ_WHEN::PLAIN_SETTINGS) data.side_settings[side++] = row.setting;
    if (row.when != SETMAP_READ_WHEN::SIDE_SETTINGS) data.plain_settings[plain++] = row.setting;
  }
  if (rows[N - 1].when == SETMAP_READ_WHEN::SIDE_SETTINGS) throw "a side-settings row and its plain row go together";
  if (side != TYPES) throw "fewer types than TYPES";
  return data;
}

// A model whose device family picks the setting of some of its types: m_use_side_settings is true in
// family 8 and false in family 48, fixed when the model is built; any other family is reported.
class SETMAP_FAMILY_TRANSCEIVER_MODEL : public SETMAP_TRANSCEIVER_MODEL {
 protected:
  SETMAP_FAMILY_TRANSCEIVER_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* unknown_family_text,
                                  const SETMAP_SITE& site);

  // process_enum_str with the setting table of the model's flag.
  void process_family_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                               const SETMAP_FAMILY_ENUM_STR_TABLES& tables, const SETMAP_SITE& site);

  const bool m_use_side_settings;
};
