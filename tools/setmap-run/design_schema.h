// The design file's schema, made from the table in design_schema.def: the nodes of a design, the keys of
// its objects with fixed keys, and what each key or member holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace setmap_run::schema {

// What a container is in a design: an object with fixed keys (a record), a map or an array.
enum class NODE : unsigned char {
#define DESIGN_RECORD(node) node,
#define DESIGN_MAP(node, key, key_range, kind, range, goes) node,
#include "design_schema.def"
#undef DESIGN_RECORD
#undef DESIGN_MAP
  IGNORED,  // read for its syntax only
};

#define DESIGN_RECORD(node) +1
constexpr std::size_t RECORD_COUNT = 0
#include "design_schema.def"
    ;
#undef DESIGN_RECORD

constexpr bool is_record(NODE node) { return static_cast<std::size_t>(node) < RECORD_COUNT; }
constexpr bool is_map(NODE node) { return !is_record(node) && node != NODE::IGNORED; }

// The keys of the records, KEY::<node>_<id>.
enum class KEY : unsigned char {
#define DESIGN_KEY(node, id, name, kind, range, goes, need) node##_##id,
#include "design_schema.def"
#undef DESIGN_KEY
  NONE
};
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KEY::NONE);
static_assert(KEY_COUNT <= 64, "the keys of a record fit a 64-bit mask");

constexpr std::uint64_t bit(KEY key) { return std::uint64_t{1} << static_cast<unsigned>(key); }

enum class KIND : unsigned char { INTEGER, BOOLEAN, STRING, OBJECT, ARRAY };
enum class NEED : unsigned char { OPTIONAL, REQUIRED, ONE_OF };

struct RANGE {
  std::int64_t low;
  std::int64_t high;
};
constexpr std::int64_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();
constexpr RANGE RANGE_ANY{0, 0};
constexpr RANGE RANGE_INT32{std::numeric_limits<std::int32_t>::min(), INT32_HIGH};
constexpr RANGE RANGE_UINT32{0, std::numeric_limits<std::uint32_t>::max()};
constexpr RANGE RANGE_UINT16{0, std::numeric_limits<std::uint16_t>::max()};
constexpr RANGE RANGE_TYPE{0, INT32_HIGH};    // arch-group types
constexpr RANGE RANGE_INDEX{-1, INT32_HIGH};  // setting indexes; -1: none

#define SCHEMA_CHILD_FIELD(member) NODE::IGNORED
#define SCHEMA_CHILD_CHILD(node) NODE::node
#define SCHEMA_CHILD_CODE NODE::IGNORED

// A key of a record: its node, name, the kind and range of its value, the container it opens, its need.
struct KEY_ROW {
  NODE node;
  std::string_view name;
  KIND kind;
  RANGE range;
  NODE child;  // IGNORED for scalars
  NEED need;
};

constexpr KEY_ROW KEYS[] = {
#define DESIGN_KEY(node, id, name, kind, range, goes, need) \
  {NODE::node, name, KIND::kind, RANGE_##range, SCHEMA_CHILD_##goes, NEED::need},
#include "design_schema.def"
#undef DESIGN_KEY
};
static_assert(std::size(KEYS) == KEY_COUNT, "one row per key");

// A map or an array: what its keys are (empty for an array; "enumeration" for enumeration names), the range
// of a key that stands for a number, and the kind and range of each member or element.
struct MAP_ROW {
  NODE node;
  std::string_view key;
  RANGE key_range;
  KIND kind;
  RANGE range;
  NODE child;
};

constexpr MAP_ROW MAPS[] = {
#define DESIGN_MAP(node, key, key_range, kind, range, goes) \
  {NODE::node, key, RANGE_##key_range, KIND::kind, RANGE_##range, SCHEMA_CHILD_##goes},
#include "design_schema.def"
#undef DESIGN_MAP
};

#undef SCHEMA_CHILD_FIELD
#undef SCHEMA_CHILD_CHILD
#undef SCHEMA_CHILD_CODE

constexpr const KEY_ROW& row(KEY key) { return KEYS[static_cast<std::size_t>(key)]; }
constexpr const MAP_ROW& map_row(NODE node) { return MAPS[static_cast<std::size_t>(node) - RECORD_COUNT]; }

// What the table says of a record: its keys are the rows [first, end); the masks of its REQUIRED and
// ONE_OF keys.
struct RECORD_ROW {
  std::size_t first;
  std::size_t end;
  std::uint64_t required;
  std::uint64_t one_of;
};

constexpr RECORD_ROW record_row_of(std::size_t record) {
  RECORD_ROW result{KEY_COUNT, KEY_COUNT, 0, 0};
  for (std::size_t i = 0; i < KEY_COUNT; ++i) {
    if (static_cast<std::size_t>(KEYS[i].node) != record) continue;
    if (result.first == KEY_COUNT) result.first = i;
    result.end = i + 1;
    if (KEYS[i].need == NEED::REQUIRED) result.required |= bit(static_cast<KEY>(i));
    if (KEYS[i].need == NEED::ONE_OF) result.one_of |= bit(static_cast<KEY>(i));
  }
  return result;
}

struct RECORD_TABLE {
  RECORD_ROW rows[RECORD_COUNT];
};
constexpr RECORD_TABLE make_records() {
  RECORD_TABLE table{};
  for (std::size_t i = 0; i < RECORD_COUNT; ++i) table.rows[i] = record_row_of(i);
  return table;
}
constexpr RECORD_TABLE RECORDS = make_records();

constexpr const RECORD_ROW& record_row(NODE node) { return RECORDS.rows[static_cast<std::size_t>(node)]; }

constexpr bool rows_in_order() {
  for (std::size_t i = 1; i < KEY_COUNT; ++i) {
    if (KEYS[i].node < KEYS[i - 1].node) return false;
  }
  for (std::size_t i = 0; i < std::size(MAPS); ++i) {
    if (static_cast<std::size_t>(MAPS[i].node) != RECORD_COUNT + i) return false;
  }
  // A record's ONE_OF keys are one block of its rows.
  for (std::size_t i = 0; i < RECORD_COUNT; ++i) {
    std::size_t blocks = 0;
    for (std::size_t k = RECORDS.rows[i].first; k < RECORDS.rows[i].end; ++k) {
      const bool starts =
          KEYS[k].need == NEED::ONE_OF && (k == RECORDS.rows[i].first || KEYS[k - 1].need != NEED::ONE_OF);
      blocks += starts ? 1 : 0;
    }
    if (blocks > 1) return false;
  }
  return true;
}
static_assert(rows_in_order(), "a record's keys are one block of rows, records and maps in the order of their nodes");

// The key of a record named text; NONE if the record has none of that name.
inline KEY find_key(NODE node, std::string_view text) {
  const RECORD_ROW& record = record_row(node);
  for (std::size_t i = record.first; i < record.end; ++i) {
    const std::string_view name = KEYS[i].name;
    // The first letter tells most keys apart without a call to compare the rest.
    if (name.size() == text.size() && name[0] == text[0] && name == text) return static_cast<KEY>(i);
  }
  return KEY::NONE;
}

// The flags an atom may hold, in the order asmhost::ATOM::set_flags takes them.
constexpr std::string_view FLAGS[] = {
#define DESIGN_FLAG(name) #name,
#include "design_schema.def"
#undef DESIGN_FLAG
};

}  // namespace setmap_run::schema
