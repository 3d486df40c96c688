// Design files: JSON text to a validated design in one pass, and a design to host objects.
#include "design.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bitset>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "astr_strings.h"
#include "file_read.h"

namespace setmap_run {

namespace {

constexpr std::int64_t INT32_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t UINT32_HIGH = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t UINT16_HIGH = std::numeric_limits<std::uint16_t>::max();

// Arrays and objects nest at most this deep; a design needs five levels.
constexpr std::size_t MAX_DEPTH = 64;
// A quoted text longer than QUOTE_LIMIT characters shows its first QUOTE_HEAD characters and its length.
constexpr std::size_t QUOTE_LIMIT = 80;
constexpr std::size_t QUOTE_HEAD = 64;
constexpr std::size_t NOT_FOUND = std::numeric_limits<std::size_t>::max();

// ---------------------------------------------------------------------------------------------------------
// Texts in messages: one line, no raw control characters, no text of unbounded length.

// The length of the UTF-8 sequence at text[at] and its code point; 0 where no valid sequence starts.
std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

// C0 and C1 controls, DEL, and the line and paragraph separators: none stands in a line of output.
bool is_control(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// The space and Unicode's other spaces.
bool is_blank(char32_t code) {
  return code == 0x20 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F ||
         code == 0x205F || code == 0x3000;
}

// What a message writes escaped: controls and the bidirectional overrides, which reorder what follows.
bool is_escaped(char32_t code) {
  return is_control(code) || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Whether a text holds a character for which refused answers true.
template <class F>
bool holds(std::string_view text, F refused) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    if (length == 0 || refused(code)) return true;
    i += length;
  }
  return false;
}

// Appends value in hexadecimal, digits long, between prefix and suffix.
void append_hex(std::string& out, const char* prefix, unsigned value, int digits, const char* suffix, bool upper) {
  const char* const hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xFu];
  out += suffix;
}

// The letter of JSON's short escape of a control character (\n for a line feed), or 0.
char short_escape(char32_t code) {
  switch (code) {
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    default:
      return 0;
  }
}

// How control characters and stray bytes are written: QUOTED and PLAIN as JSON writes them (\n, \u001b; QUOTED
// also escapes '"' and '\'), TOKEN as the parser writes the text it quotes (<U+001B>). A stray byte, which
// starts no UTF-8 character, is \xNN or <0xNN>.
enum class ESCAPES { QUOTED, PLAIN, TOKEN };

void append_escaped(std::string& out, std::string_view text, ESCAPES escapes) {
  const bool token = escapes == ESCAPES::TOKEN;
  for (std::size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    if (length == 0) {
      append_hex(out, token ? "<0x" : "\\x", static_cast<unsigned char>(text[i]), 2, token ? ">" : "", token);
      ++i;
      continue;
    }
    if (escapes == ESCAPES::QUOTED && (code == '"' || code == '\\')) {
      out += '\\';
      out += static_cast<char>(code);
    } else if (!token && short_escape(code) != 0) {
      out += '\\';
      out += short_escape(code);
    } else if (is_escaped(code)) {
      append_hex(out, token ? "<U+" : "\\u", static_cast<unsigned>(code), 4, token ? ">" : "", token);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
}

// The number of characters of a text and the bytes of its first head characters; a stray byte counts as one.
std::size_t count_characters(std::string_view text, std::size_t head, std::size_t& head_bytes) {
  std::size_t count = 0;
  head_bytes = text.size();
  for (std::size_t i = 0; i < text.size(); ++count) {
    if (count == head) head_bytes = i;
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, i, code);
    i += length == 0 ? 1 : length;
  }
  return count;
}

// How much of a long text a message shows, and the closing words: "... (N characters)".
std::string_view shortened(std::string_view text, std::string& tail) {
  std::size_t head_bytes = 0;
  const std::size_t characters = count_characters(text, QUOTE_HEAD, head_bytes);
  if (characters <= QUOTE_LIMIT) return text;
  tail = "... (" + std::to_string(characters) + " characters)";
  return text.substr(0, head_bytes);
}

// A text as a message quotes it: "text", escaped; a long one as "head"... (N characters).
std::string quote_text(std::string_view text) {
  std::string tail;
  const std::string_view shown = shortened(text, tail);
  std::string out = "\"";
  append_escaped(out, shown, ESCAPES::QUOTED);
  return out + "\"" + tail;
}

bool is_identifier(std::string_view key) {
  if (key.empty() || key.size() > QUOTE_LIMIT) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// A name as a message shows it: as it is if it is a short identifier, quoted otherwise.
std::string shown_name(std::string_view name) { return is_identifier(name) ? std::string(name) : quote_text(name); }

// Places in pointer style, such as atoms[2].settings["5023"].enum.
void append_key(std::string& place, std::string_view key) {
  if (!is_identifier(key)) {
    place += "[" + quote_text(key) + "]";
    return;
  }
  if (!place.empty()) place += '.';
  place += key;
}

void append_index(std::string& place, std::size_t index) { place += "[" + std::to_string(index) + "]"; }

std::string join_place(std::string place, std::string_view key) {
  append_key(place, key);
  return place;
}

// The token that a parser message quotes after marker, escaped and shortened; the rest as it is.
std::string with_shown_token(const std::string& detail, const std::string& marker, const std::string& token) {
  const std::size_t at = detail.find(marker);
  const std::size_t start = at + marker.size();
  if (at == std::string::npos || detail.compare(start, token.size(), token) != 0 ||
      detail.compare(start + token.size(), 1, "'") != 0) {
    std::string out;
    append_escaped(out, detail, ESCAPES::TOKEN);
    return out;
  }
  std::string tail;
  const std::string_view shown = shortened(token, tail);
  std::string out;
  append_escaped(out, std::string_view(detail).substr(0, start), ESCAPES::TOKEN);
  append_escaped(out, shown, ESCAPES::TOKEN);
  out += "'" + tail;
  append_escaped(out, std::string_view(detail).substr(start + token.size() + 1), ESCAPES::TOKEN);
  return out;
}

// A parser's fault without its prefix: "line L, column C: invalid JSON: ..." where it gives the place.
std::string parser_fault(const nlohmann::detail::exception& error, const std::string& token) {
  const std::string what = error.what();
  if (dynamic_cast<const nlohmann::detail::parse_error*>(&error) != nullptr) {
    const std::size_t at = what.find(" at line ");
    const std::size_t colon = at == std::string::npos ? what.find(": ") : what.find(": ", at);
    const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
    const std::string where = at == std::string::npos ? "" : what.substr(at + 4, colon - at - 4) + ": ";
    return where + "invalid JSON: " + with_shown_token(detail, "; last read: '", token);
  }
  // Such as a number beyond the range of a double; these carry no position.
  const std::size_t tag = what.find("] ");
  const bool tagged = what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos;
  const std::string detail = tagged ? what.substr(tag + 2) : what;
  return "invalid JSON: " + with_shown_token(detail, "parsing '", token);
}

// ---------------------------------------------------------------------------------------------------------
// Lookups that stay linear in the file.

// The keys given so far: a short list scanned while small, a hash set beyond.
template <class K>
class SEEN {
 public:
  // Records key; false if it was given before.
  bool insert(const K& key) {
    if (m_many == nullptr) {
      if (std::find(m_few.begin(), m_few.end(), key) != m_few.end()) return false;
      if (m_few.size() < FEW) {
        m_few.push_back(key);
        return true;
      }
      m_many = std::make_unique<std::unordered_set<K>>(std::make_move_iterator(m_few.begin()),
                                                       std::make_move_iterator(m_few.end()));
      m_few.clear();
    }
    return m_many->insert(key).second;
  }

  void clear() {
    m_few.clear();
    m_many.reset();
  }

 private:
  static constexpr std::size_t FEW = 16;
  std::vector<K> m_few;
  std::unique_ptr<std::unordered_set<K>> m_many;
};

// The atoms by name: an open-addressing table of name hashes and positions in the design's atoms, so that a
// look-up touches one slot and one atom, and the table allocates only when it doubles.
class ATOM_NAMES {
 public:
  explicit ATOM_NAMES(const std::vector<DESIGN_ATOM>& atoms) : m_atoms(atoms) {}
  ATOM_NAMES(const ATOM_NAMES&) = delete;
  ATOM_NAMES& operator=(const ATOM_NAMES&) = delete;

  // Adds the atom at position under its name; returns the position of an earlier atom of that name, or NOT_FOUND.
  std::size_t add(std::size_t position) {
    if (2 * (m_count + 1) > m_slots.size()) grow();
    const std::string& name = m_atoms[position].name;
    SLOT& slot = m_slots[slot_of(name, hash_of(name))];
    if (slot.position != NOT_FOUND) return slot.position;
    slot = SLOT{hash_of(name), position};
    ++m_count;
    return NOT_FOUND;
  }

  // The position of the atom of that name, or NOT_FOUND.
  std::size_t find(const std::string& name) const {
    return m_slots.empty() ? NOT_FOUND : m_slots[slot_of(name, hash_of(name))].position;
  }

 private:
  struct SLOT {
    std::size_t hash = 0;
    std::size_t position = NOT_FOUND;  // NOT_FOUND: empty
  };

  static std::size_t hash_of(const std::string& name) { return std::hash<std::string>()(name); }

  // The slot that holds the name, or the empty slot where it would go.
  std::size_t slot_of(const std::string& name, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const SLOT& slot = m_slots[i];
      if (slot.position == NOT_FOUND || (slot.hash == hash && m_atoms[slot.position].name == name)) return i;
    }
  }

  void grow() {
    std::vector<SLOT> old(m_slots.empty() ? 64 : 2 * m_slots.size());
    old.swap(m_slots);  // m_slots is now the larger, empty table
    const std::size_t mask = m_slots.size() - 1;
    for (const SLOT& slot : old) {
      if (slot.position == NOT_FOUND) continue;
      std::size_t i = slot.hash & mask;
      while (m_slots[i].position != NOT_FOUND) i = (i + 1) & mask;
      m_slots[i] = slot;
    }
  }

  const std::vector<DESIGN_ATOM>& m_atoms;
  std::vector<SLOT> m_slots;  // a power of two, at most half full
  std::size_t m_count = 0;
};

// ---------------------------------------------------------------------------------------------------------
// The schema.

// The keys of the objects whose keys are fixed.
// clang-format off
enum class KEY : unsigned char {
  FAMILY, DEVICE, ENUM_NAMES, DEVICE_DB, ATOMS, ARCH_GROUPS,
  ELEMENTS, LOCATIONS, DIE_INFO, SUBBLOCK_NAMES, CONTAINERS, BLOCK_INDEXES, CHANNEL_INDEXES, INDEX_CACHES,
  INDEX_CACHE_OWNER,
  NAME, GID, BLOCK_TYPE, FLAGS, INPUTS, SETTINGS,
  PORT, INDEX, SOURCE, VCC_OR_GND, CONNECTED, SOURCELESS, NODELESS,
  TYPE, ATOM, ASM_INDEX,
  TIME, ENUM, BITS, UINT, INT, BOOL,
  NONE
};

constexpr std::string_view KEY_NAMES[] = {
  "family", "device", "enum_names", "device_db", "atoms", "arch_groups",
  "elements", "locations", "die_info", "subblock_names", "containers", "block_indexes", "channel_indexes", "index_caches",
  "index_cache_owner",
  "name", "gid", "block_type", "flags", "inputs", "settings",
  "port", "index", "source", "vcc_or_gnd", "connected", "sourceless", "nodeless",
  "type", "atom", "asm_index",
  "time", "enum", "bits", "uint", "int", "bool"};
// clang-format on
static_assert(std::size(KEY_NAMES) == static_cast<std::size_t>(KEY::NONE), "one name per key");
static_assert(static_cast<std::size_t>(KEY::NONE) <= 64, "the keys of an object fit a 64-bit mask");

using KEYS = std::bitset<64>;

std::size_t bit(KEY key) { return static_cast<std::size_t>(key); }
std::string name_of(KEY key) { return std::string(KEY_NAMES[bit(key)]); }

// What a container is in a design.
enum class NODE : unsigned char {
  ROOT,
  ENUM_NAMES,   // enumeration name -> ENUM_VALUES
  ENUM_VALUES,  // value -> user string
  DEVICE_DB,
  ELEMENTS,         // kind -> GIDS
  GIDS,             // [gid, ...]
  GID_TABLE,        // gid -> GID_ENTRY: locations, containers, block_indexes
  GID_ENTRY,        // key -> integer
  SUBBLOCK_NAMES,   // gid -> name
  CHANNEL_INDEXES,  // gid -> index
  INDEX_CACHES,     // cache id -> INDEX_CACHE
  INDEX_CACHE,      // ddata id -> GIDS
  ATOMS,
  ATOM,
  FLAGS,
  INPUTS,
  INPUT,
  SETTINGS,  // cga_id -> SETTING
  SETTING,
  ARCH_GROUPS,
  ARCH_GROUP,
  GROUP_ATOMS,
  GROUP_ATOM,
  IGNORED,  // read for its syntax only
};

// A list of keys in a constant array.
struct KEY_LIST {
  const KEY* first;
  std::size_t count;
  const KEY* begin() const { return first; }
  const KEY* end() const { return first + count; }
};

template <std::size_t N>
constexpr KEY_LIST list_of(const KEY (&keys)[N]) {
  return KEY_LIST{keys, N};
}

const KEY ROOT_KEYS[] = {KEY::FAMILY, KEY::DEVICE, KEY::ENUM_NAMES, KEY::DEVICE_DB, KEY::ATOMS, KEY::ARCH_GROUPS};
const KEY DEVICE_DB_KEYS[] = {KEY::ELEMENTS,        KEY::LOCATIONS,    KEY::DIE_INFO,
                              KEY::SUBBLOCK_NAMES,  KEY::CONTAINERS,   KEY::BLOCK_INDEXES,
                              KEY::CHANNEL_INDEXES, KEY::INDEX_CACHES, KEY::INDEX_CACHE_OWNER};
const KEY ATOM_KEYS[] = {KEY::NAME, KEY::GID, KEY::BLOCK_TYPE, KEY::FLAGS, KEY::INPUTS, KEY::SETTINGS};
const KEY ATOM_REQUIRED[] = {KEY::NAME, KEY::GID};
const KEY INPUT_KEYS[] = {KEY::PORT,      KEY::INDEX,      KEY::SOURCE,  KEY::VCC_OR_GND,
                          KEY::CONNECTED, KEY::SOURCELESS, KEY::NODELESS};
const KEY INPUT_REQUIRED[] = {KEY::PORT};
const KEY INPUT_KINDS[] = {KEY::SOURCE, KEY::VCC_OR_GND, KEY::CONNECTED, KEY::SOURCELESS, KEY::NODELESS};
const KEY GROUP_KEYS[] = {KEY::TYPE, KEY::BLOCK_TYPE, KEY::ATOMS};
const KEY GROUP_REQUIRED[] = {KEY::TYPE};
const KEY GROUP_ATOM_KEYS[] = {KEY::ATOM, KEY::INDEX, KEY::ASM_INDEX};
const KEY GROUP_ATOM_REQUIRED[] = {KEY::ATOM};
const KEY SETTING_KINDS[] = {KEY::TIME, KEY::ENUM, KEY::BITS, KEY::UINT, KEY::INT, KEY::BOOL};

// An object with fixed keys, some of them required.
struct RECORD {
  NODE node;
  KEY_LIST keys;
  KEY_LIST required;
};

const RECORD RECORDS[] = {
    {NODE::ROOT, list_of(ROOT_KEYS), {nullptr, 0}},
    {NODE::DEVICE_DB, list_of(DEVICE_DB_KEYS), {nullptr, 0}},
    {NODE::ATOM, list_of(ATOM_KEYS), list_of(ATOM_REQUIRED)},
    {NODE::INPUT, list_of(INPUT_KEYS), list_of(INPUT_REQUIRED)},
    {NODE::ARCH_GROUP, list_of(GROUP_KEYS), list_of(GROUP_REQUIRED)},
    {NODE::GROUP_ATOM, list_of(GROUP_ATOM_KEYS), list_of(GROUP_ATOM_REQUIRED)},
    {NODE::SETTING, list_of(SETTING_KINDS), {nullptr, 0}},
};

const RECORD* record_of(NODE node) {
  for (const RECORD& record : RECORDS) {
    if (record.node == node) return &record;
  }
  return nullptr;
}

// The names of keys, "a, b, c" or, quoted, "\"a\", \"b\" and \"c\"".
std::string key_list(KEY_LIST keys, bool quote) {
  std::string text;
  for (std::size_t i = 0; i < keys.count; ++i) {
    const char* separator = i == 0 ? "" : !quote ? ", " : i + 1 == keys.count ? " and " : ", ";
    text += separator + (quote ? "\"" + name_of(keys.first[i]) + "\"" : name_of(keys.first[i]));
  }
  return text;
}

const char* const ATOM_FLAGS[] = {"channel_pll", "att", "driver_kind_one", "driver_kind_two"};

// The values that are arrays or objects: in which container, under which key (NONE: any member or element),
// of which JSON type, and what they are.
struct CHILD {
  NODE parent;
  KEY key;
  bool object;
  NODE node;
};

const CHILD CHILDREN[] = {
    {NODE::ROOT, KEY::ENUM_NAMES, true, NODE::ENUM_NAMES},
    {NODE::ROOT, KEY::DEVICE_DB, true, NODE::DEVICE_DB},
    {NODE::ROOT, KEY::ATOMS, false, NODE::ATOMS},
    {NODE::ROOT, KEY::ARCH_GROUPS, false, NODE::ARCH_GROUPS},
    {NODE::ENUM_NAMES, KEY::NONE, true, NODE::ENUM_VALUES},
    {NODE::DEVICE_DB, KEY::ELEMENTS, true, NODE::ELEMENTS},
    {NODE::DEVICE_DB, KEY::LOCATIONS, true, NODE::GID_TABLE},
    {NODE::DEVICE_DB, KEY::SUBBLOCK_NAMES, true, NODE::SUBBLOCK_NAMES},
    {NODE::DEVICE_DB, KEY::CONTAINERS, true, NODE::GID_TABLE},
    {NODE::DEVICE_DB, KEY::BLOCK_INDEXES, true, NODE::GID_TABLE},
    {NODE::DEVICE_DB, KEY::CHANNEL_INDEXES, true, NODE::CHANNEL_INDEXES},
    {NODE::DEVICE_DB, KEY::INDEX_CACHES, true, NODE::INDEX_CACHES},
    {NODE::ELEMENTS, KEY::NONE, false, NODE::GIDS},
    {NODE::GID_TABLE, KEY::NONE, true, NODE::GID_ENTRY},
    {NODE::INDEX_CACHES, KEY::NONE, true, NODE::INDEX_CACHE},
    {NODE::INDEX_CACHE, KEY::NONE, false, NODE::GIDS},
    {NODE::ATOMS, KEY::NONE, true, NODE::ATOM},
    {NODE::ATOM, KEY::FLAGS, false, NODE::FLAGS},
    {NODE::ATOM, KEY::INPUTS, false, NODE::INPUTS},
    {NODE::ATOM, KEY::SETTINGS, true, NODE::SETTINGS},
    {NODE::INPUTS, KEY::NONE, true, NODE::INPUT},
    {NODE::SETTINGS, KEY::NONE, true, NODE::SETTING},
    {NODE::ARCH_GROUPS, KEY::NONE, true, NODE::ARCH_GROUP},
    {NODE::ARCH_GROUP, KEY::ATOMS, false, NODE::GROUP_ATOMS},
    {NODE::GROUP_ATOMS, KEY::NONE, true, NODE::GROUP_ATOM},
};

const CHILD* child_of(NODE parent, KEY key) {
  for (const CHILD& child : CHILDREN) {
    if (child.parent == parent && child.key == key) return &child;
  }
  return nullptr;
}

// The maps whose keys stand for numbers: in which container (and, for a gid's entry, under which table of
// the device data), what a key is, and its range.
struct NUMBER_KEY {
  NODE node;
  KEY table;
  const char* what;
  std::int64_t low;
  std::int64_t high;
};

const NUMBER_KEY NUMBER_KEYS[] = {
    {NODE::ENUM_VALUES, KEY::NONE, "value", INT32_LOW, INT32_HIGH},
    {NODE::ELEMENTS, KEY::NONE, "kind", INT32_LOW, INT32_HIGH},
    {NODE::GID_TABLE, KEY::NONE, "gid", 0, UINT32_HIGH},
    {NODE::SUBBLOCK_NAMES, KEY::NONE, "gid", 0, UINT32_HIGH},
    {NODE::CHANNEL_INDEXES, KEY::NONE, "gid", 0, UINT32_HIGH},
    {NODE::GID_ENTRY, KEY::LOCATIONS, "component", INT32_LOW, INT32_HIGH},
    {NODE::GID_ENTRY, KEY::CONTAINERS, "kind", INT32_LOW, INT32_HIGH},
    {NODE::GID_ENTRY, KEY::BLOCK_INDEXES, "block type", INT32_LOW, INT32_HIGH},
    {NODE::INDEX_CACHES, KEY::NONE, "cache id", INT32_LOW, INT32_HIGH},
    {NODE::INDEX_CACHE, KEY::NONE, "ddata id", INT32_LOW, INT32_HIGH},
    {NODE::SETTINGS, KEY::NONE, "cga_id", INT32_LOW, INT32_HIGH},
};

// ---------------------------------------------------------------------------------------------------------
// The reader: a SAX handler that validates and builds the design as the parser goes.

// A value as the parser hands it over; containers by kind only.
struct VALUE {
  enum class TYPE { NUL, BOOLEAN, SIGNED, UNSIGNED, FLOAT, STRING, OBJECT, ARRAY };
  TYPE type = TYPE::NUL;
  bool flag = false;
  std::int64_t signed_number = 0;
  std::uint64_t unsigned_number = 0;
  double float_number = 0;
  const std::string* text = nullptr;
};

// A value as a message shows it: scalars as written, containers by kind.
std::string describe(const VALUE& value) {
  switch (value.type) {
    case VALUE::TYPE::NUL:
      return "null";
    case VALUE::TYPE::BOOLEAN:
      return value.flag ? "true" : "false";
    case VALUE::TYPE::SIGNED:
      return std::to_string(value.signed_number);
    case VALUE::TYPE::UNSIGNED:
      return std::to_string(value.unsigned_number);
    case VALUE::TYPE::FLOAT:
      return nlohmann::json(value.float_number).dump();
    case VALUE::TYPE::STRING:
      return quote_text(*value.text);
    case VALUE::TYPE::OBJECT:
      return "an object";
    case VALUE::TYPE::ARRAY:
      break;
  }
  return "an array";
}

// A fault of a design: its place and what is wrong. Thrown inside the reader only.
struct FAULT {
  std::string place;
  std::string message;
};

// An open array or object.
struct FRAME {
  NODE node = NODE::IGNORED;
  bool object = false;
  std::size_t count = 0;        // members or elements begun so far
  std::string key;              // objects: the key of the member being read
  KEY member = KEY::NONE;       // records: that key
  std::int64_t key_number = 0;  // maps: that key as a number
  KEYS present;                 // records: the keys given
  SEEN<std::string> keys;       // every key given, for duplicates
};

class DESIGN_READER {
 public:
  DESIGN_READER(DESIGN& design, std::string file) : m_design(design), m_file(std::move(file)), m_names(design.atoms) {
    m_frames.resize(MAX_DEPTH);
  }

  // SAX events.
  bool null() { return scalar(VALUE{}); }
  bool boolean(bool flag) {
    VALUE value;
    value.type = VALUE::TYPE::BOOLEAN;
    value.flag = flag;
    return scalar(value);
  }
  bool number_integer(std::int64_t number) {
    VALUE value;
    value.type = VALUE::TYPE::SIGNED;
    value.signed_number = number;
    return scalar(value);
  }
  bool number_unsigned(std::uint64_t number) {
    VALUE value;
    value.type = VALUE::TYPE::UNSIGNED;
    value.unsigned_number = number;
    return scalar(value);
  }
  bool number_float(double number, const std::string& /*text*/) {
    VALUE value;
    value.type = VALUE::TYPE::FLOAT;
    value.float_number = number;
    return scalar(value);
  }
  bool string(std::string& text) {
    VALUE value;
    value.type = VALUE::TYPE::STRING;
    value.text = &text;
    return scalar(value);
  }
  bool binary(nlohmann::json::binary_t& /*data*/) { return true; }  // not in JSON text
  bool start_object(std::size_t /*size*/) { return open(true); }
  bool start_array(std::size_t /*size*/) { return open(false); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& key);
  bool parse_error(std::size_t /*position*/, const std::string& token, const nlohmann::detail::exception& error) {
    m_text_fault = m_file + ": " + parser_fault(error, token);
    return false;
  }

  // After the parse: the first fault of the text, else the first key held twice, else the first fault of
  // the design, else the names that only the whole file resolves.
  void finish();

 private:
  FRAME& frame(std::size_t up = 0) { return m_frames[m_depth - 1 - up]; }

  // The place of the value being read when levels frames are open: the member or element of each.
  std::string place(std::size_t levels) const;
  std::string here() const { return place(m_depth); }
  // The place of the innermost open container.
  std::string container() const { return place(m_depth - 1); }

  [[noreturn]] void fail(std::string where, std::string message) const {
    throw FAULT{std::move(where), std::move(message)};
  }
  // Runs a step of the design's reading; its fault stops the reading, the parse goes on for the text's faults.
  template <class F>
  void guarded(F&& step) {
    try {
      step();
    } catch (const FAULT& fault) {
      if (m_fault.empty()) {
        m_fault = m_file + ": " + (fault.place.empty() ? "" : fault.place + ": ") + fault.message;
      }
      m_building = false;
    }
  }

  bool scalar(const VALUE& value);
  bool open(bool object);
  bool close();
  void advance();  // a value begins in the innermost container
  NODE read_value(const VALUE& value);
  void read_key(FRAME& frame);
  void end_of(FRAME& frame);

  void begin(NODE node);
  void map_member(const FRAME& parent, const VALUE& value);
  void record_member(FRAME& object, const VALUE& value);
  void atom_member(KEY key, const VALUE& value);
  void input_member(KEY key, const VALUE& value);
  void setting_member(FRAME& object, const VALUE& value);
  void end_of_input();
  void end_of_group_atom();
  void check_listing(std::size_t group, std::size_t k, std::size_t mark);
  void resolve_sources();

  // Value checks; each fails at the value's place.
  void need(const VALUE& value, VALUE::TYPE type) const;
  std::int64_t integer(const VALUE& value, std::int64_t low, std::int64_t high) const;
  const std::string& text(const VALUE& value) const;
  bool boolean_of(const VALUE& value) const;
  const std::string& atom_name(const VALUE& value) const;
  const std::string& user_string(const VALUE& value) const;
  std::int64_t key_number(const std::string& key, const char* what, std::int64_t low, std::int64_t high) const;

  DESIGN& m_design;
  const std::string m_file;
  std::vector<FRAME> m_frames;
  std::size_t m_depth = 0;
  bool m_building = true;  // off after the first fault: the rest is only parsed
  std::string m_text_fault;
  std::string m_duplicate;
  std::string m_fault;

  ATOM_NAMES m_names;
  bool m_atoms_read = false;  // the whole atoms array is read: every name is known

  struct PENDING_SOURCE {
    std::size_t atom;
    std::size_t input;
    std::string name;
  };
  std::vector<PENDING_SOURCE> m_sources;  // inputs driven by atoms further on
  SEEN<std::uint64_t> m_terms;            // the ports and indexes of the inputs of the atom being read

  struct PENDING_ENTRY {
    std::size_t group;
    std::size_t entry;
    std::string name;
  };
  std::vector<PENDING_ENTRY> m_entries;  // arch-group entries read before the atoms
  struct LISTING {
    std::size_t mark;   // the arch group and pass that listed the atom last
    std::size_t entry;  // its first entry there
  };
  std::vector<LISTING> m_listings;  // per atom
  std::string m_entry_name;         // the atom of the arch-group entry being read
  std::string m_kinds;              // the kinds of the setting being read
};

std::string DESIGN_READER::place(std::size_t levels) const {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) {
    const FRAME& open = m_frames[i];
    if (open.object) {
      append_key(text, open.key);
    } else {
      append_index(text, open.count - 1);
    }
  }
  return text;
}

void DESIGN_READER::advance() {
  if (m_depth > 0 && !frame().object) ++frame().count;
}

bool DESIGN_READER::scalar(const VALUE& value) {
  advance();
  if (m_building) guarded([&] { read_value(value); });
  return true;
}

bool DESIGN_READER::open(bool object) {
  advance();
  if (m_depth == MAX_DEPTH) {
    const std::string where = here();
    m_text_fault = m_file + ": " + where + (where.empty() ? "" : ": ") + "arrays and objects nest at most " +
                   std::to_string(MAX_DEPTH) + " deep";
    return false;
  }
  NODE node = NODE::IGNORED;
  if (m_building) {
    VALUE value;
    value.type = object ? VALUE::TYPE::OBJECT : VALUE::TYPE::ARRAY;
    guarded([&] { node = read_value(value); });
  }
  FRAME& opened = m_frames[m_depth++];
  opened.node = m_building ? node : NODE::IGNORED;
  opened.object = object;
  opened.count = 0;
  opened.member = KEY::NONE;
  opened.present.reset();
  opened.keys.clear();
  return true;
}

bool DESIGN_READER::close() {
  if (m_building) guarded([&] { end_of(frame()); });
  --m_depth;
  return true;
}

bool DESIGN_READER::key(std::string& key) {
  FRAME& object = frame();
  ++object.count;
  object.key = key;
  if (m_duplicate.empty() && !object.keys.insert(key)) {
    m_duplicate = m_file + ": " + here() + ": duplicate key: an object holds each key once";
    m_building = false;
  }
  if (m_building) guarded([&] { read_key(object); });
  return true;
}

// Keys are checked as they come: known keys of records, number keys of maps.
void DESIGN_READER::read_key(FRAME& object) {
  if (const RECORD* record = record_of(object.node)) {
    object.member = KEY::NONE;
    for (const KEY key : record->keys) {
      if (object.key == KEY_NAMES[bit(key)]) object.member = key;
    }
    if (object.member == KEY::NONE && object.node == NODE::SETTING) {
      fail(here(),
           "unknown setting kind " + quote_text(object.key) + " (kinds: " + key_list(record->keys, false) + ")");
    }
    if (object.member == KEY::NONE) {
      fail(here(), "unknown key " + quote_text(object.key) + " (known keys: " + key_list(record->keys, false) + ")");
    }
    if (object.node == NODE::SETTING) m_kinds += (m_kinds.empty() ? "" : " and ") + object.key;
    object.present.set(bit(object.member));
    return;
  }
  if (object.node == NODE::ENUM_NAMES && !asmhost::astr_is_enum(object.key)) {
    fail(here(), "the host lists no enumeration named " + shown_name(object.key));
  }
  for (const NUMBER_KEY& keys : NUMBER_KEYS) {
    if (keys.node == object.node && (keys.table == KEY::NONE || keys.table == frame(2).member)) {
      object.key_number = key_number(object.key, keys.what, keys.low, keys.high);
      return;
    }
  }
}

// A value at the current place; for an array or object, the node it is.
NODE DESIGN_READER::read_value(const VALUE& value) {
  if (m_depth == 0) {
    if (value.type != VALUE::TYPE::OBJECT) fail("", "a design is a JSON object, found " + describe(value));
    return NODE::ROOT;
  }
  FRAME& parent = frame();
  if (const CHILD* child = child_of(parent.node, record_of(parent.node) != nullptr ? parent.member : KEY::NONE)) {
    need(value, child->object ? VALUE::TYPE::OBJECT : VALUE::TYPE::ARRAY);
    begin(child->node);
    return child->node;
  }
  if (record_of(parent.node) != nullptr) {
    record_member(parent, value);
  } else if (parent.node != NODE::IGNORED) {
    map_member(parent, value);
  }
  return NODE::IGNORED;
}

// What a container starts in the design.
void DESIGN_READER::begin(NODE node) {
  DESIGN_DEVICE_DB& db = m_design.device_db;
  switch (node) {
    case NODE::GIDS:
      if (frame().node == NODE::ELEMENTS) {
        db.elements.push_back({static_cast<int>(frame().key_number), {}});
      } else {
        db.index_caches.push_back({static_cast<int>(frame(1).key_number), static_cast<int>(frame().key_number), {}});
      }
      break;
    case NODE::ATOM:
      m_design.atoms.emplace_back();
      break;
    case NODE::INPUTS:
      m_terms.clear();
      break;
    case NODE::INPUT:
      m_design.atoms.back().inputs.emplace_back();
      break;
    case NODE::SETTING: {
      DESIGN_SETTING setting;
      setting.cga_id = static_cast<int>(frame().key_number);
      m_design.atoms.back().settings.push_back(std::move(setting));
      m_kinds.clear();
      break;
    }
    case NODE::ARCH_GROUP:
      m_design.arch_groups.emplace_back();
      break;
    case NODE::GROUP_ATOM:
      m_design.arch_groups.back().atoms.emplace_back();
      m_entry_name.clear();
      break;
    default:
      break;
  }
}

// A scalar member of a map or an element of an array.
void DESIGN_READER::map_member(const FRAME& parent, const VALUE& value) {
  DESIGN_DEVICE_DB& db = m_design.device_db;
  switch (parent.node) {
    case NODE::ENUM_VALUES:
      m_design.enum_names.push_back({frame(1).key, static_cast<int>(parent.key_number), user_string(value)});
      break;
    case NODE::GIDS: {
      const auto gid = static_cast<std::uint32_t>(integer(value, 0, UINT32_HIGH));
      (frame(1).node == NODE::ELEMENTS ? db.elements.back().gids : db.index_caches.back().gids).push_back(gid);
      break;
    }
    case NODE::GID_ENTRY: {
      const auto gid = static_cast<std::uint32_t>(frame(1).key_number);
      const int key = static_cast<int>(parent.key_number);
      const KEY table = frame(2).member;
      if (table == KEY::LOCATIONS) {
        db.locations.push_back({gid, key, static_cast<int>(integer(value, INT32_LOW, INT32_HIGH))});
      } else if (table == KEY::CONTAINERS) {
        db.containers.push_back({gid, key, static_cast<std::uint32_t>(integer(value, 0, UINT32_HIGH))});
      } else {
        db.block_indexes.push_back({gid, key, static_cast<int>(integer(value, INT32_LOW, INT32_HIGH))});
      }
      break;
    }
    case NODE::SUBBLOCK_NAMES:
      db.subblock_names.push_back({static_cast<std::uint32_t>(parent.key_number), text(value)});
      break;
    case NODE::CHANNEL_INDEXES:
      db.channel_indexes.push_back(
          {static_cast<std::uint32_t>(parent.key_number), static_cast<std::uint32_t>(integer(value, 0, UINT32_HIGH))});
      break;
    case NODE::FLAGS: {
      const std::string& flag = text(value);
      DESIGN_ATOM& atom = m_design.atoms.back();
      bool* const flags[] = {&atom.channel_pll, &atom.att, &atom.driver_kind_one, &atom.driver_kind_two};
      bool known = false;
      for (std::size_t i = 0; i < std::size(ATOM_FLAGS); ++i) {
        if (flag == ATOM_FLAGS[i]) *flags[i] = known = true;
      }
      if (!known) {
        fail(here(),
             "unknown flag " + quote_text(flag) + " (flags: channel_pll, att, driver_kind_one, driver_kind_two)");
      }
      break;
    }
    default:  // maps and arrays of containers
      need(value, child_of(parent.node, KEY::NONE)->object ? VALUE::TYPE::OBJECT : VALUE::TYPE::ARRAY);
      break;
  }
}

// A scalar member of a record.
void DESIGN_READER::record_member(FRAME& object, const VALUE& value) {
  const KEY key = object.member;
  switch (object.node) {
    case NODE::ROOT:
      (key == KEY::FAMILY ? m_design.family : m_design.device) =
          static_cast<int>(integer(value, INT32_LOW, INT32_HIGH));
      break;
    case NODE::DEVICE_DB:
      (key == KEY::DIE_INFO ? m_design.device_db.die_info : m_design.device_db.index_cache_owner) = boolean_of(value);
      break;
    case NODE::ATOM:
      atom_member(key, value);
      break;
    case NODE::INPUT:
      input_member(key, value);
      break;
    case NODE::SETTING:
      setting_member(object, value);
      break;
    case NODE::ARCH_GROUP: {
      DESIGN_ARCH_GROUP& group = m_design.arch_groups.back();
      if (key == KEY::TYPE) {
        group.type = static_cast<int>(integer(value, 0, INT32_HIGH));
      } else {
        group.block_type = static_cast<int>(integer(value, INT32_LOW, INT32_HIGH));
      }
      break;
    }
    default: {  // GROUP_ATOM
      DESIGN_GROUP_ATOM& entry = m_design.arch_groups.back().atoms.back();
      if (key == KEY::ATOM) {
        m_entry_name = text(value);
      } else {
        (key == KEY::INDEX ? entry.index : entry.asm_index) = static_cast<long>(integer(value, -1, INT32_HIGH));
      }
      break;
    }
  }
}

void DESIGN_READER::atom_member(KEY key, const VALUE& value) {
  DESIGN_ATOM& atom = m_design.atoms.back();
  if (key == KEY::NAME) {
    atom.name = atom_name(value);
    const std::size_t earlier = m_names.add(m_design.atoms.size() - 1);
    if (earlier != NOT_FOUND) {
      fail(here(),
           "an atom named " + quote_text(atom.name) + " is already defined at atoms[" + std::to_string(earlier) + "]");
    }
  } else if (key == KEY::GID) {
    atom.gid = static_cast<std::uint32_t>(integer(value, 0, UINT32_HIGH));
  } else {
    atom.block_type = static_cast<int>(integer(value, INT32_LOW, INT32_HIGH));
  }
}

void DESIGN_READER::input_member(KEY key, const VALUE& value) {
  DESIGN_ATOM& atom = m_design.atoms.back();
  DESIGN_INPUT& input = atom.inputs.back();
  switch (key) {
    case KEY::PORT:
      input.port = static_cast<int>(integer(value, INT32_LOW, INT32_HIGH));
      break;
    case KEY::INDEX:
      input.index = static_cast<unsigned short>(integer(value, 0, UINT16_HIGH));
      break;
    case KEY::SOURCE: {
      input.kind = INPUT_KIND::SOURCE;
      const std::string& name = atom_name(value);
      input.source = m_names.find(name);
      if (input.source == NOT_FOUND) m_sources.push_back({m_design.atoms.size() - 1, atom.inputs.size() - 1, name});
      break;
    }
    case KEY::VCC_OR_GND:
      input.kind = INPUT_KIND::VCC_OR_GND;
      if (!boolean_of(value)) fail(here(), "expected true: an input driven by an atom names its \"source\"");
      break;
    case KEY::CONNECTED:
      input.kind = INPUT_KIND::UNCONNECTED;
      if (boolean_of(value)) {
        fail(here(),
             "expected false: a connected input names its \"source\" or is \"vcc_or_gnd\", "
             "\"sourceless\" or \"nodeless\"");
      }
      break;
    case KEY::SOURCELESS:
      input.kind = INPUT_KIND::SOURCELESS;
      if (!boolean_of(value))
        fail(here(), "expected true: an input with a source term names its \"source\" or is \"nodeless\"");
      break;
    default:  // NODELESS
      input.kind = INPUT_KIND::NODELESS;
      if (!boolean_of(value)) fail(here(), "expected true: a source term with a driving atom names it in \"source\"");
      break;
  }
}

void DESIGN_READER::setting_member(FRAME& object, const VALUE& value) {
  if (object.present.count() > 1) return;  // one kind only: refused at the end of the setting
  DESIGN_SETTING& setting = m_design.atoms.back().settings.back();
  switch (object.member) {
    case KEY::TIME: {
      setting.kind = asmhost::SETTING_KIND::TIME;
      const std::string& time = text(value);
      if (!BIG_TIME::parse(time, setting.time)) {
        fail(here(),
             "invalid time " + quote_text(time) + " (a decimal count, one blank and ps, ns or us, such as \"150 ps\")");
      }
      break;
    }
    case KEY::ENUM:
      setting.kind = asmhost::SETTING_KIND::ENUM;
      setting.number = integer(value, INT32_LOW, INT32_HIGH);
      break;
    case KEY::BITS: {
      setting.kind = asmhost::SETTING_KIND::BITVEC;
      const std::string& bits = text(value);
      const std::size_t bad = bits.find_first_not_of("01");
      if (bad != std::string::npos) {
        char32_t code = 0;
        const std::size_t length = utf8_sequence(bits, bad, code);
        fail(here(), "a bit string holds only 0 and 1, found " +
                         quote_text(bits.substr(bad, length == 0 ? 1 : length)) + " at character " +
                         std::to_string(bad + 1) + " of " + quote_text(bits));
      }
      setting.bits = bits;
      break;
    }
    case KEY::UINT:
      setting.kind = asmhost::SETTING_KIND::UINT;
      setting.number = integer(value, 0, UINT32_HIGH);
      break;
    case KEY::INT:
      setting.kind = asmhost::SETTING_KIND::INT;
      setting.number = integer(value, INT32_LOW, INT32_HIGH);
      break;
    default:
      setting.kind = asmhost::SETTING_KIND::BOOL;
      setting.flag = boolean_of(value);
      break;
  }
}

// The checks that need the whole container.
void DESIGN_READER::end_of(FRAME& closing) {
  if (const RECORD* record = record_of(closing.node)) {
    for (const KEY key : record->required) {
      if (!closing.present.test(bit(key))) fail(container(), "missing key \"" + name_of(key) + "\"");
    }
  }
  switch (closing.node) {
    case NODE::ATOMS:
      resolve_sources();
      m_atoms_read = true;
      break;
    case NODE::INPUT:
      end_of_input();
      break;
    case NODE::SETTING: {
      const char* const kinds = "time, enum, bits, uint, int or bool";
      if (closing.present.none()) fail(container(), std::string("a setting needs one kind: ") + kinds);
      if (closing.present.count() > 1) fail(container(), "a setting has one kind only, found " + m_kinds);
      break;
    }
    case NODE::GROUP_ATOM:
      end_of_group_atom();
      break;
    default:
      break;
  }
}

void DESIGN_READER::end_of_input() {
  std::size_t kinds = 0;
  for (const KEY kind : list_of(INPUT_KINDS)) kinds += frame().present.test(bit(kind)) ? 1 : 0;
  if (kinds == 0) fail(container(), "an input needs one of " + key_list(list_of(INPUT_KINDS), true));
  if (kinds > 1) fail(container(), "an input takes only one of " + key_list(list_of(INPUT_KINDS), true));
  const std::vector<DESIGN_INPUT>& inputs = m_design.atoms.back().inputs;
  const DESIGN_INPUT& input = inputs.back();
  const std::uint64_t term = std::uint64_t{static_cast<std::uint32_t>(input.port)} << 16 | input.index;
  if (!m_terms.insert(term)) {
    fail(container(), "this atom has another input at port " + std::to_string(input.port) + " and index " +
                          std::to_string(input.index));
  }
}

void DESIGN_READER::end_of_group_atom() {
  DESIGN_ARCH_GROUP& group = m_design.arch_groups.back();
  DESIGN_GROUP_ATOM& entry = group.atoms.back();
  const std::size_t k = group.atoms.size() - 1;
  if (!frame().present.test(bit(KEY::ASM_INDEX))) entry.asm_index = entry.index;
  entry.atom = m_names.find(m_entry_name);
  if (entry.atom == NOT_FOUND) {
    if (m_atoms_read) fail(join_place(container(), "atom"), "no atom is named " + quote_text(m_entry_name));
    m_entries.push_back({m_design.arch_groups.size() - 1, k, m_entry_name});
    return;
  }
  check_listing(m_design.arch_groups.size() - 1, k, 2 * (m_design.arch_groups.size() - 1));
}

// An atom listed more than once in an arch group has one index there. mark tells the arch group and the pass.
void DESIGN_READER::check_listing(std::size_t group, std::size_t k, std::size_t mark) {
  const std::vector<DESIGN_GROUP_ATOM>& entries = m_design.arch_groups[group].atoms;
  const std::size_t atom = entries[k].atom;
  if (m_listings.size() <= atom) m_listings.resize(m_design.atoms.size(), LISTING{NOT_FOUND, 0});
  LISTING& listing = m_listings[atom];
  if (listing.mark != mark) {
    listing = LISTING{mark, k};
  } else if (entries[listing.entry].index != entries[k].index) {
    fail(group_atom_place(group, k), "atom " + quote_text(m_design.atoms[atom].name) + " is listed at " +
                                         group_atom_place(group, listing.entry) +
                                         " with another index: an arch group resolves one index per atom");
  }
}

// Inputs may name atoms defined further on; at the end of the atoms every name is known.
void DESIGN_READER::resolve_sources() {
  for (const PENDING_SOURCE& pending : m_sources) {
    const std::size_t source = m_names.find(pending.name);
    if (source == NOT_FOUND) {
      std::string where = "atoms";
      append_index(where, pending.atom);
      append_key(where, "inputs");
      append_index(where, pending.input);
      fail(join_place(where, "source"), "no atom is named " + quote_text(pending.name));
    }
    m_design.atoms[pending.atom].inputs[pending.input].source = source;
  }
  m_sources.clear();
  m_sources.shrink_to_fit();
}

void DESIGN_READER::finish() {
  const auto report = [](const std::string& fault) {
    if (!fault.empty()) throw DESIGN_ERROR(fault);
  };
  report(m_text_fault);
  report(m_duplicate);
  report(m_fault);
  // Arch groups read before the atoms: their names, then their indexes.
  guarded([&] {
    std::size_t checked = NOT_FOUND;
    for (const PENDING_ENTRY& pending : m_entries) {
      const std::size_t atom = m_names.find(pending.name);
      if (atom == NOT_FOUND) {
        fail(join_place(group_atom_place(pending.group, pending.entry), "atom"),
             "no atom is named " + quote_text(pending.name));
      }
      m_design.arch_groups[pending.group].atoms[pending.entry].atom = atom;
    }
    for (const PENDING_ENTRY& pending : m_entries) {
      if (pending.group == checked) continue;
      checked = pending.group;
      for (std::size_t k = 0; k < m_design.arch_groups[checked].atoms.size(); ++k) {
        check_listing(checked, k, 2 * checked + 1);
      }
    }
  });
  report(m_fault);
}

void DESIGN_READER::need(const VALUE& value, VALUE::TYPE type) const {
  if (value.type != type) {
    fail(here(), std::string(type == VALUE::TYPE::OBJECT ? "expected an object" : "expected an array") + ", found " +
                     describe(value));
  }
}

std::int64_t DESIGN_READER::integer(const VALUE& value, std::int64_t low, std::int64_t high) const {
  bool fits = false;
  std::int64_t number = 0;
  if (value.type == VALUE::TYPE::UNSIGNED) {
    fits = value.unsigned_number <= static_cast<std::uint64_t>(high);
    number = fits ? static_cast<std::int64_t>(value.unsigned_number) : 0;
  } else if (value.type == VALUE::TYPE::SIGNED) {
    number = value.signed_number;
    fits = number >= low && number <= high;
  }
  if (!fits) {
    fail(here(), "expected an integer from " + std::to_string(low) + " to " + std::to_string(high) + ", found " +
                     describe(value));
  }
  return number;
}

const std::string& DESIGN_READER::text(const VALUE& value) const {
  if (value.type != VALUE::TYPE::STRING) fail(here(), "expected a string, found " + describe(value));
  return *value.text;
}

bool DESIGN_READER::boolean_of(const VALUE& value) const {
  if (value.type != VALUE::TYPE::BOOLEAN) fail(here(), "expected true or false, found " + describe(value));
  return value.flag;
}

// Atom names appear in the output between blanks.
const std::string& DESIGN_READER::atom_name(const VALUE& value) const {
  const std::string& name = text(value);
  if (name.empty()) fail(here(), "an atom name is not empty");
  if (holds(name, [](char32_t code) { return is_blank(code) || is_control(code); })) {
    fail(here(), "an atom name holds no blanks or control characters, found " + quote_text(name));
  }
  return name;
}

// User strings end an output line.
const std::string& DESIGN_READER::user_string(const VALUE& value) const {
  const std::string& name = text(value);
  if (name.empty()) fail(here(), "a user string is not empty");
  if (holds(name, is_control)) fail(here(), "a user string holds no control characters, found " + quote_text(name));
  return name;
}

// A key that stands for a number: decimal, without a plus sign or leading zeros.
std::int64_t DESIGN_READER::key_number(const std::string& key, const char* what, std::int64_t low,
                                       std::int64_t high) const {
  std::size_t pos = !key.empty() && key[0] == '-' ? 1 : 0;
  const std::size_t digits = key.size() - pos;
  bool valid = digits > 0 && digits <= 10 && (key[pos] != '0' || digits == 1) && key != "-0";
  std::int64_t number = 0;
  for (; valid && pos < key.size(); ++pos) {
    valid = key[pos] >= '0' && key[pos] <= '9';
    number = number * 10 + (key[pos] - '0');
  }
  if (valid && key[0] == '-') number = -number;
  if (!valid || number < low || number > high) {
    fail(here(), std::string("a ") + what + " key is a decimal integer from " + std::to_string(low) + " to " +
                     std::to_string(high));
  }
  return number;
}

// The line and column of a byte, counted as the parser counts them.
std::string line_and_column(const std::string& text, std::size_t at) {
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = text.find('\n'); i < at; i = text.find('\n', i + 1)) {
    ++line;
    line_start = i + 1;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(at - line_start + 1);
}

}  // namespace

std::string shown_file_name(const std::string& file) {
  std::string shown;
  append_escaped(shown, file, ESCAPES::PLAIN);
  return shown;
}

DESIGN parse_design(const std::string& text, const std::string& file) {
  const std::string shown = shown_file_name(file);
  // The parser would take a NUL byte for the end of the text.
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    throw DESIGN_ERROR(shown + ": " + line_and_column(text, nul) + ": invalid JSON: unexpected NUL byte");
  }
  try {
    DESIGN design;
    design.file = shown;
    DESIGN_READER reader(design, shown);
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    reader.finish();
    return design;
  } catch (const std::bad_alloc&) {
    // The half-read design is gone by now.
    throw DESIGN_ERROR(shown + ": not enough memory to load the design");
  } catch (const std::length_error&) {
    throw DESIGN_ERROR(shown + ": not enough memory to load the design");
  }
}

DESIGN load_design(const std::string& path) {
  std::string text;
  try {
    text = read_regular_file(path);
  } catch (const READ_ERROR& error) {
    throw DESIGN_ERROR(shown_file_name(path) + ": cannot read the design file: " + error.what());
  }
  return parse_design(text, path);
}

std::string arch_group_place(std::size_t group) {
  std::string place = "arch_groups";
  append_index(place, group);
  return place;
}

std::string group_atom_place(std::size_t group, std::size_t atom) {
  std::string place = arch_group_place(group);
  append_key(place, "atoms");
  append_index(place, atom);
  return place;
}

STAGED_DESIGN::STAGED_DESIGN(const DESIGN& design, asmhost::HOST& host) {
  asmhost::astr_clear_user_strings();
  for (const DESIGN_ENUM_NAME& name : design.enum_names) {
    asmhost::astr_set_user_string(name.enumeration, name.value, name.name);
  }
  host.set_family(design.family);
  host.device_info().set_device(design.device);
  const DESIGN_DEVICE_DB& db = design.device_db;
  for (const DESIGN_DEVICE_DB::ELEMENTS& elements : db.elements)
    host.device_info().element(elements.kind).gids() = elements.gids;
  for (const DESIGN_DEVICE_DB::LOCATION& location : db.locations) {
    host.ddb().set_location(location.gid, location.component, location.value);
  }
  host.ddb().set_has_die_info(db.die_info);
  for (const DESIGN_DEVICE_DB::SUBBLOCK& subblock : db.subblock_names) {
    host.ddb().die_info().place_info().set_subblock_name(subblock.gid, subblock.name);
  }
  for (const DESIGN_DEVICE_DB::CONTAINER& container : db.containers) {
    host.chip_model().set_container(container.gid, container.kind, container.container);
  }
  for (const DESIGN_DEVICE_DB::BLOCK_INDEX& index : db.block_indexes) {
    host.chip_model().set_block_index(index.gid, index.block_type, index.index);
  }
  for (const DESIGN_DEVICE_DB::CHANNEL& channel : db.channel_indexes) {
    host.tq_model().base_model().set_channel_index(channel.gid, channel.index);
  }
  for (const DESIGN_DEVICE_DB::DDATA& ddata : db.index_caches)
    host.dirt().index_cache(ddata.cache).set_ddata(ddata.ddata, ddata.gids);
  if (!db.index_cache_owner) host.remove_dirt();

  m_atoms.reserve(design.atoms.size());
  for (const DESIGN_ATOM& result : design.atoms) {
    auto atom = std::make_unique<CDB_ATOM_NODE>(result.name, result.gid);
    atom->set_flags(result.channel_pll, result.att, result.driver_kind_one, result.driver_kind_two);
    for (const DESIGN_SETTING& setting : result.settings) {
      switch (setting.kind) {
        case asmhost::SETTING_KIND::BITVEC:
          atom->set_bits(setting.cga_id, setting.bits);
          break;
        case asmhost::SETTING_KIND::BOOL:
          atom->set_bool(setting.cga_id, setting.flag);
          break;
        case asmhost::SETTING_KIND::ENUM:
          atom->set_enum(setting.cga_id, static_cast<int>(setting.number));
          break;
        case asmhost::SETTING_KIND::INT:
          atom->set_int(setting.cga_id, static_cast<int>(setting.number));
          break;
        case asmhost::SETTING_KIND::TIME:
          atom->set_time(setting.cga_id, setting.time);
          break;
        case asmhost::SETTING_KIND::UINT:
          atom->set_uint(setting.cga_id, static_cast<unsigned>(setting.number));
          break;
      }
    }
    m_atoms.push_back(std::move(atom));
  }
  for (std::size_t i = 0; i < design.atoms.size(); ++i) {
    for (const DESIGN_INPUT& input : design.atoms[i].inputs) {
      switch (input.kind) {
        case INPUT_KIND::SOURCE:
          m_atoms[i]->add_input(input.port, input.index, m_atoms[input.source].get());
          break;
        case INPUT_KIND::VCC_OR_GND:
          m_atoms[i]->add_vcc_or_gnd_input(input.port, input.index);
          break;
        case INPUT_KIND::UNCONNECTED:
          m_atoms[i]->add_unconnected_input(input.port, input.index);
          break;
        case INPUT_KIND::SOURCELESS:
          m_atoms[i]->add_sourceless_input(input.port, input.index);
          break;
        case INPUT_KIND::NODELESS:
          m_atoms[i]->add_nodeless_input(input.port, input.index);
          break;
      }
    }
  }
}

}  // namespace setmap_run
