// Design files: JSON text to a validated design in one pass, the host's atoms built as the reader goes.
#include "design.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "astr_strings.h"
#include "design_lookups.h"
#include "design_schema.h"
#include "file_read.h"

namespace setmap_run {

namespace {

using reader::ATOM_NAMES;
using reader::GROUP_LISTINGS;
using reader::NOT_FOUND;
using reader::SEEN;
using schema::KEY;
using schema::KIND;
using schema::NEED;
using schema::NODE;
using schema::RANGE;

// Arrays and objects nest at most this deep; a design needs five levels.
constexpr std::size_t MAX_DEPTH = 64;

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
// Key lists and values as messages show them.

// The names of rows [first, end) of the keys, "a, b, c" or, quoted, "\"a\", \"b\" and \"c\""; last joins the
// last two where given.
std::string key_list(std::size_t first, std::size_t end, bool quote, const char* last = nullptr) {
  std::string text;
  for (std::size_t i = first; i < end; ++i) {
    if (i != first) text += i + 1 == end && last != nullptr ? last : ", ";
    if (quote) text += '"';
    text += schema::KEYS[i].name;
    if (quote) text += '"';
  }
  return text;
}

std::string known_keys(NODE node) {
  return key_list(schema::record_row(node).first, schema::record_row(node).end, false);
}

// The ONE_OF keys of a record are one block of its rows.
std::pair<std::size_t, std::size_t> one_of_keys(NODE node) {
  const schema::RECORD_ROW& record = schema::record_row(node);
  std::size_t first = record.first;
  while (first < record.end && schema::KEYS[first].need != NEED::ONE_OF) ++first;
  std::size_t last = first;
  while (last < record.end && schema::KEYS[last].need == NEED::ONE_OF) ++last;
  return {first, last};
}

std::string flag_list() {
  std::string text;
  for (const std::string_view flag : schema::FLAGS) {
    if (!text.empty()) text += ", ";
    text += flag;
  }
  return text;
}

std::string name_of(KEY key) { return std::string(schema::row(key).name); }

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

// A value that passed its row's kind and range check.
struct CHECKED {
  std::int64_t number = 0;
  bool flag = false;
  const std::string* text = nullptr;
};

template <class T>
void assign(T& field, const CHECKED& value) {
  field = static_cast<T>(value.number);
}
void assign(bool& field, const CHECKED& value) { field = value.flag; }

// A fault of a design: its place and what is wrong. Thrown inside the reader only.
struct FAULT {
  std::string place;
  std::string message;
};

// How a place shows the key of the member being read: the record's key, the map's number key, or its text.
enum class KEY_FORM : unsigned char { NAME, NUMBER, TEXT };

// An open array or object.
struct FRAME {
  NODE node = NODE::IGNORED;
  bool object = false;
  std::size_t count = 0;           // members or elements begun so far
  KEY member = KEY::NONE;          // records: the key of the member being read
  std::int64_t key_number = 0;     // maps: that key as a number
  KEY_FORM form = KEY_FORM::TEXT;  // objects: how the place shows that key
  std::string key_text;            // objects, TEXT form: that key
  std::uint64_t present = 0;       // records: the keys given
  SEEN<std::int64_t> numbers;      // maps: the number keys given
  SEEN<std::string> texts;         // the keys given that are neither
};

// What an atom's object gives before its host atom is made at the object's end.
struct ATOM_PART {
  std::string name;
  bool named = false;
  bool name_checked = false;  // against the earlier atoms' names
  std::uint32_t hash = 0;     // of the name
  std::uint32_t gid = 0;
  int block_type = 0;
  bool flags[std::size(schema::FLAGS)] = {};
};

// Driven by an atom, tied to VCC or ground, not connected, connected without a source term, or a source
// term without a driving atom.
enum class INPUT_KIND : unsigned char { SOURCE, VCC_OR_GND, UNCONNECTED, SOURCELESS, NODELESS };

struct INPUT_PART {
  int port = 0;
  unsigned short index = 0;
  INPUT_KIND kind = INPUT_KIND::UNCONNECTED;
  std::string source;  // SOURCE: the driving atom's name
};

struct SETTING_PART {
  int cga_id = 0;
  KEY kind = KEY::NONE;
  std::string bits;
  bool flag = false;
  long long number = 0;
  BIG_TIME time;
};

// A name that only the whole file resolves: an input's source or an arch-group entry, read before the atom.
struct PENDING {
  bool entry;         // an arch-group entry; else an input
  std::size_t outer;  // the arch group, or the atom
  std::size_t inner;  // the entry, or the input
  std::string name;
  int port = 0;  // inputs: the term
  unsigned short index = 0;
};

class DESIGN_READER {
 public:
  DESIGN_READER(DESIGN& design, std::string file) : m_design(design), m_file(std::move(file)), m_names(design.atoms) {
    m_frames.resize(MAX_DEPTH);
  }

  // SAX events, as nlohmann::json_sax names them.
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
    if (!m_building && m_collect_names && at_atom_name()) m_late_names.insert(text);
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
  // the design in file order; then what only the whole file resolves.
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
      record_fault(fault);
    }
  }
  void record_fault(const FAULT& fault);

  bool scalar(const VALUE& value);
  bool open(bool object);
  bool close();
  void advance();  // a value begins in the innermost container
  NODE read_value(const VALUE& value);
  void read_key(FRAME& frame, const std::string& key);
  void end_of(FRAME& frame);
  bool at_atom_name() const;

  CHECKED check(KIND kind, const RANGE& range, const VALUE& value) const;
  void begin(NODE node);
  void store(KEY key, const CHECKED& value);
  void record_code(KEY key, const CHECKED& value);
  void map_code(const FRAME& parent, const CHECKED& value);
  void end_of_atom();
  void check_atom_name();
  void end_of_input();
  void end_of_group_atom();
  void check_listing(std::size_t group, std::size_t k);
  void resolve_pending(std::size_t count);

  // The record a FIELD of a node goes into.
  DESIGN& record_ROOT() { return m_design; }
  DESIGN_DEVICE_DB& record_DEVICE_DB() { return m_design.device_db; }
  ATOM_PART& record_ATOM() { return m_atom; }
  INPUT_PART& record_INPUT() { return m_inputs[m_input_count - 1]; }
  SETTING_PART& record_SETTING() { return m_settings[m_setting_count - 1]; }
  DESIGN_ARCH_GROUP& record_ARCH_GROUP() { return m_design.arch_groups.back(); }
  DESIGN_GROUP_ATOM& record_GROUP_ATOM() { return m_design.arch_groups.back().atoms.back(); }

  // Value checks; each fails at the value's place.
  const std::string& atom_name(const std::string& name) const;
  const std::string& user_string(const std::string& name) const;
  bool key_number(const std::string& key, const RANGE& range, std::int64_t& number) const;

  DESIGN& m_design;
  const std::string m_file;
  std::vector<FRAME> m_frames;
  std::size_t m_depth = 0;
  bool m_building = true;  // off after the first fault: the rest is only parsed
  std::string m_text_fault;
  std::string m_duplicate;
  std::string m_fault;
  std::size_t m_fault_pending = 0;  // the pending names read before the first fault

  ATOM_NAMES m_names;
  bool m_atoms_read = false;  // the whole atoms array is read: every name is known

  // The atom being read.
  ATOM_PART m_atom;
  std::vector<INPUT_PART> m_inputs;  // the first m_input_count hold its inputs; the rest keep their storage
  std::size_t m_input_count = 0;
  std::vector<SETTING_PART> m_settings;
  std::size_t m_setting_count = 0;
  SEEN<std::uint64_t> m_terms;          // the ports and indexes of its inputs
  KEY m_kinds[schema::KEY_COUNT] = {};  // the kinds of the setting being read, in file order
  std::size_t m_kind_count = 0;

  std::vector<PENDING> m_pending;  // in file order
  GROUP_LISTINGS m_listings;
  std::string m_entry_name;        // the atom of the arch-group entry being read
  std::uint32_t m_entry_hash = 0;  // of that name

  // After a fault that follows pending names: the atom names read from then on, so that the pending names
  // before the fault are still checked in file order.
  bool m_collect_names = false;
  std::unordered_set<std::string> m_late_names;
};

std::string DESIGN_READER::place(std::size_t levels) const {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) {
    const FRAME& open = m_frames[i];
    if (!open.object) {
      append_index(text, open.count - 1);
    } else if (open.form == KEY_FORM::NAME) {
      append_key(text, schema::row(open.member).name);
    } else if (open.form == KEY_FORM::NUMBER) {
      std::string number;
      append_decimal(number, static_cast<long long>(open.key_number));
      append_key(text, number);
    } else {
      append_key(text, open.key_text);
    }
  }
  return text;
}

void DESIGN_READER::record_fault(const FAULT& fault) {
  if (m_fault.empty() && m_atom.named && !m_atom.name_checked) {
    // The name came before this fault in the file.
    try {
      check_atom_name();
    } catch (const FAULT& earlier) {
      record_fault(earlier);
      return;
    }
  }
  if (m_fault.empty()) {
    m_fault = m_file + ": " + (fault.place.empty() ? "" : fault.place + ": ") + fault.message;
    m_fault_pending = m_pending.size();
    m_collect_names = m_fault_pending > 0 && !m_atoms_read;
    if (m_collect_names && m_atom.named) m_late_names.insert(m_atom.name);
  }
  m_building = false;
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
  opened.form = KEY_FORM::TEXT;
  opened.present = 0;
  opened.numbers.clear();
  opened.texts.clear();
  return true;
}

bool DESIGN_READER::close() {
  if (m_building) guarded([&] { end_of(frame()); });
  --m_depth;
  return true;
}

// A key is found in its record's rows or read as its map's number, without a copy; only other keys are
// kept as text, for the messages.
bool DESIGN_READER::key(std::string& key) {
  FRAME& object = frame();
  ++object.count;
  bool again = false;
  object.member = KEY::NONE;
  if (schema::is_record(object.node) && (object.member = schema::find_key(object.node, key)) != KEY::NONE) {
    object.form = KEY_FORM::NAME;
    again = (object.present & schema::bit(object.member)) != 0;
    object.present |= schema::bit(object.member);
  } else if (schema::is_map(object.node) && schema::map_row(object.node).key_range.high != 0 &&
             key_number(key, schema::map_row(object.node).key_range, object.key_number)) {
    object.form = KEY_FORM::NUMBER;
    again = !object.numbers.insert(object.key_number);
  } else {
    object.form = KEY_FORM::TEXT;
    object.key_text = key;
    again = !object.texts.insert(key);
  }
  if (again && m_duplicate.empty()) {
    m_duplicate = m_file + ": " + here() + ": duplicate key: an object holds each key once";
    m_building = false;
  }
  if (m_building) guarded([&] { read_key(object, key); });
  return true;
}

// Keys are checked as they come: known keys of records, number keys of maps, enumeration names.
void DESIGN_READER::read_key(FRAME& object, const std::string& key) {
  if (schema::is_record(object.node)) {
    if (object.member == KEY::NONE && object.node == NODE::SETTING) {
      fail(here(), "unknown setting kind " + quote_text(key) + " (kinds: " + known_keys(object.node) + ")");
    }
    if (object.member == KEY::NONE) {
      fail(here(), "unknown key " + quote_text(key) + " (known keys: " + known_keys(object.node) + ")");
    }
    if (object.node == NODE::SETTING) m_kinds[m_kind_count++] = object.member;
    return;
  }
  if (object.node == NODE::ENUM_NAMES) {
    if (!asmhost::astr_is_enum(key)) fail(here(), "the host lists no enumeration named " + shown_name(key));
    return;
  }
  if (schema::is_map(object.node) && object.form != KEY_FORM::NUMBER &&
      schema::map_row(object.node).key_range.high != 0) {
    const schema::MAP_ROW& map = schema::map_row(object.node);
    fail(here(), "a " + std::string(map.key) + " key is a decimal integer from " + std::to_string(map.key_range.low) +
                     " to " + std::to_string(map.key_range.high));
  }
}

// A value at the current place, checked once against its row; for an array or object, the node it is.
NODE DESIGN_READER::read_value(const VALUE& value) {
  if (m_depth == 0) {
    if (value.type != VALUE::TYPE::OBJECT) fail("", "a design is a JSON object, found " + describe(value));
    return NODE::ROOT;
  }
  FRAME& parent = frame();
  if (schema::is_record(parent.node)) {
    // A setting's second kind is refused at its end, whatever its value.
    if (parent.node == NODE::SETTING && m_kind_count > 1) return NODE::IGNORED;
    const schema::KEY_ROW& row = schema::row(parent.member);
    const CHECKED checked = check(row.kind, row.range, value);
    if (row.child != NODE::IGNORED) {
      begin(row.child);
      return row.child;
    }
    store(parent.member, checked);
    return NODE::IGNORED;
  }
  if (!schema::is_map(parent.node)) return NODE::IGNORED;
  const schema::MAP_ROW& map = schema::map_row(parent.node);
  const CHECKED checked = check(map.kind, map.range, value);
  if (map.child != NODE::IGNORED) {
    begin(map.child);
    return map.child;
  }
  map_code(parent, checked);
  return NODE::IGNORED;
}

CHECKED DESIGN_READER::check(KIND kind, const RANGE& range, const VALUE& value) const {
  CHECKED checked;
  switch (kind) {
    case KIND::INTEGER: {
      bool fits = false;
      if (value.type == VALUE::TYPE::UNSIGNED) {
        fits = value.unsigned_number <= static_cast<std::uint64_t>(range.high);
        checked.number = fits ? static_cast<std::int64_t>(value.unsigned_number) : 0;
      } else if (value.type == VALUE::TYPE::SIGNED) {
        checked.number = value.signed_number;
        fits = checked.number >= range.low && checked.number <= range.high;
      }
      if (!fits) {
        fail(here(), "expected an integer from " + std::to_string(range.low) + " to " + std::to_string(range.high) +
                         ", found " + describe(value));
      }
      break;
    }
    case KIND::BOOLEAN:
      if (value.type != VALUE::TYPE::BOOLEAN) fail(here(), "expected true or false, found " + describe(value));
      checked.flag = value.flag;
      break;
    case KIND::STRING:
      if (value.type != VALUE::TYPE::STRING) fail(here(), "expected a string, found " + describe(value));
      checked.text = value.text;
      break;
    case KIND::OBJECT:
      if (value.type != VALUE::TYPE::OBJECT) fail(here(), "expected an object, found " + describe(value));
      break;
    case KIND::ARRAY:
      if (value.type != VALUE::TYPE::ARRAY) fail(here(), "expected an array, found " + describe(value));
      break;
  }
  return checked;
}

// Where a record's scalar goes: its row's FIELD, or the reader's code.
void DESIGN_READER::store(KEY key, const CHECKED& value) {
#define STORE_FIELD(member) assign(record.member, value)
#define STORE_CHILD(node) (void)0
#define STORE_CODE record_code(key, value)
  switch (key) {
#define DESIGN_KEY(node, id, name, kind, range, goes, need) \
  case KEY::node##_##id: {                                  \
    [[maybe_unused]] auto& record = record_##node();        \
    STORE_##goes;                                           \
    break;                                                  \
  }
#include "design_schema.def"
#undef DESIGN_KEY
    case KEY::NONE:
      break;
  }
#undef STORE_FIELD
#undef STORE_CHILD
#undef STORE_CODE
}

void DESIGN_READER::record_code(KEY key, const CHECKED& value) {
  switch (key) {
    case KEY::ATOM_NAME:
      // Checked against the earlier atoms at the atom's end, or before any fault that follows it.
      m_atom.name = atom_name(*value.text);
      m_atom.named = true;
      m_atom.name_checked = false;
      m_atom.hash = ATOM_NAMES::hash_of(m_atom.name);
      m_names.prefetch(m_atom.hash);
      break;
    case KEY::INPUT_SOURCE:
      record_INPUT().kind = INPUT_KIND::SOURCE;
      record_INPUT().source = atom_name(*value.text);
      break;
    case KEY::INPUT_VCC_OR_GND:
      record_INPUT().kind = INPUT_KIND::VCC_OR_GND;
      if (!value.flag) fail(here(), "expected true: an input driven by an atom names its \"source\"");
      break;
    case KEY::INPUT_CONNECTED:
      record_INPUT().kind = INPUT_KIND::UNCONNECTED;
      if (value.flag) {
        fail(here(),
             "expected false: a connected input names its \"source\" or is \"vcc_or_gnd\", "
             "\"sourceless\" or \"nodeless\"");
      }
      break;
    case KEY::INPUT_SOURCELESS:
      record_INPUT().kind = INPUT_KIND::SOURCELESS;
      if (!value.flag)
        fail(here(), "expected true: an input with a source term names its \"source\" or is \"nodeless\"");
      break;
    case KEY::INPUT_NODELESS:
      record_INPUT().kind = INPUT_KIND::NODELESS;
      if (!value.flag) fail(here(), "expected true: a source term with a driving atom names it in \"source\"");
      break;
    case KEY::SETTING_TIME: {
      SETTING_PART& setting = record_SETTING();
      setting.kind = key;
      if (!asmhost::TIME::parse(*value.text, setting.time)) {
        fail(here(), "invalid time " + quote_text(*value.text) +
                         " (a decimal count, one blank and ps, ns or us, such as \"150 ps\")");
      }
      break;
    }
    case KEY::SETTING_BITS: {
      const std::string& bits = *value.text;
      const std::size_t bad = bits.find_first_not_of("01");
      if (bad != std::string::npos) {
        char32_t code = 0;
        const std::size_t length = utf8_sequence(bits, bad, code);
        fail(here(), "a bit string holds only 0 and 1, found " +
                         quote_text(bits.substr(bad, length == 0 ? 1 : length)) + " at character " +
                         std::to_string(bad + 1) + " of " + quote_text(bits));
      }
      record_SETTING().kind = key;
      record_SETTING().bits = bits;
      break;
    }
    case KEY::SETTING_BOOL:
      record_SETTING().kind = key;
      record_SETTING().flag = value.flag;
      break;
    case KEY::SETTING_ENUM:
    case KEY::SETTING_UINT:
    case KEY::SETTING_INT:
      record_SETTING().kind = key;
      record_SETTING().number = value.number;
      break;
    case KEY::GROUP_ATOM_ATOM:
      m_entry_name = *value.text;
      m_entry_hash = ATOM_NAMES::hash_of(m_entry_name);
      m_names.prefetch(m_entry_hash);
      break;
    default:  // the rows whose values go into a FIELD or a CHILD
      break;
  }
}

// What a container starts in the design.
void DESIGN_READER::begin(NODE node) {
  DESIGN_DEVICE_DB& db = m_design.device_db;
  switch (node) {
    case NODE::ELEMENT_GIDS:
      db.elements.push_back({static_cast<int>(frame().key_number), {}});
      break;
    case NODE::DDATA_GIDS:
      db.index_caches.push_back({static_cast<int>(frame(1).key_number), static_cast<int>(frame().key_number), {}});
      break;
    case NODE::ATOM:
      m_atom.name.clear();
      m_atom.named = false;
      m_atom.name_checked = false;
      m_atom.gid = 0;
      m_atom.block_type = 0;
      std::fill(std::begin(m_atom.flags), std::end(m_atom.flags), false);
      m_input_count = 0;
      m_setting_count = 0;
      break;
    case NODE::INPUTS:
      m_terms.clear();
      break;
    case NODE::INPUT: {
      if (m_input_count == m_inputs.size()) m_inputs.emplace_back();
      INPUT_PART& input = m_inputs[m_input_count++];
      input.port = 0;
      input.index = 0;
      input.kind = INPUT_KIND::UNCONNECTED;
      break;
    }
    case NODE::SETTING: {
      if (m_setting_count == m_settings.size()) m_settings.emplace_back();
      SETTING_PART& setting = m_settings[m_setting_count++];
      setting.cga_id = static_cast<int>(frame().key_number);
      setting.kind = KEY::NONE;
      m_kind_count = 0;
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
void DESIGN_READER::map_code(const FRAME& parent, const CHECKED& value) {
  DESIGN_DEVICE_DB& db = m_design.device_db;
  const auto key = static_cast<int>(parent.key_number);
  const auto gid = static_cast<std::uint32_t>(frame(1).key_number);
  switch (parent.node) {
    case NODE::ENUM_VALUES:
      m_design.enum_names.push_back({frame(1).key_text, key, user_string(*value.text)});
      break;
    case NODE::ELEMENT_GIDS:
      db.elements.back().gids.push_back(static_cast<std::uint32_t>(value.number));
      break;
    case NODE::DDATA_GIDS:
      db.index_caches.back().gids.push_back(static_cast<std::uint32_t>(value.number));
      break;
    case NODE::LOCATION:
      db.locations.push_back({gid, key, static_cast<int>(value.number)});
      break;
    case NODE::CONTAINER:
      db.containers.push_back({gid, key, static_cast<std::uint32_t>(value.number)});
      break;
    case NODE::BLOCK_INDEX:
      db.block_indexes.push_back({gid, key, static_cast<int>(value.number)});
      break;
    case NODE::SUBBLOCK_NAMES:
      db.subblock_names.push_back({static_cast<std::uint32_t>(parent.key_number), *value.text});
      break;
    case NODE::CHANNEL_INDEXES:
      db.channel_indexes.push_back(
          {static_cast<std::uint32_t>(parent.key_number), static_cast<std::uint32_t>(value.number)});
      break;
    case NODE::FLAGS: {
      const std::string& flag = *value.text;
      bool known = false;
      for (std::size_t i = 0; i < std::size(schema::FLAGS); ++i) {
        if (flag == schema::FLAGS[i]) m_atom.flags[i] = known = true;
      }
      if (!known) fail(here(), "unknown flag " + quote_text(flag) + " (flags: " + flag_list() + ")");
      break;
    }
    default:
      break;
  }
}

// The checks that need the whole container.
void DESIGN_READER::end_of(FRAME& closing) {
  if (closing.node == NODE::ATOM) check_atom_name();
  if (schema::is_record(closing.node)) {
    const schema::RECORD_ROW& record = schema::record_row(closing.node);
    for (std::size_t i = record.first; (record.required & ~closing.present) != 0 && i < record.end; ++i) {
      if ((record.required & ~closing.present & schema::bit(static_cast<KEY>(i))) != 0) {
        fail(container(), "missing key \"" + std::string(schema::KEYS[i].name) + "\"");
      }
    }
  }
  switch (closing.node) {
    case NODE::ATOMS:
      m_atoms_read = true;
      break;
    case NODE::ATOM:
      end_of_atom();
      break;
    case NODE::INPUT:
      end_of_input();
      break;
    case NODE::SETTING: {
      const auto kinds = one_of_keys(NODE::SETTING);
      if (closing.present == 0) {
        fail(container(), "a setting needs one kind: " + key_list(kinds.first, kinds.second, false, " or "));
      }
      if (m_kind_count > 1) {
        std::string found;
        for (std::size_t i = 0; i < m_kind_count; ++i) found += (i == 0 ? "" : " and ") + name_of(m_kinds[i]);
        fail(container(), "a setting has one kind only, found " + found);
      }
      break;
    }
    case NODE::GROUP_ATOM:
      end_of_group_atom();
      break;
    default:
      break;
  }
}

// The host's atom, made once the atom's object is whole.
void DESIGN_READER::end_of_atom() {
  auto node = std::make_unique<asmhost::ATOM>(std::move(m_atom.name), m_atom.gid);
  m_atom.named = false;
  node->set_flags(m_atom.flags[0], m_atom.flags[1], m_atom.flags[2], m_atom.flags[3]);
  for (std::size_t i = 0; i < m_setting_count; ++i) {
    const SETTING_PART& setting = m_settings[i];
    switch (setting.kind) {
      case KEY::SETTING_TIME:
        node->set_time(setting.cga_id, setting.time);
        break;
      case KEY::SETTING_ENUM:
        node->set_enum(setting.cga_id, static_cast<int>(setting.number));
        break;
      case KEY::SETTING_BITS:
        node->set_bits(setting.cga_id, setting.bits);
        break;
      case KEY::SETTING_UINT:
        node->set_uint(setting.cga_id, static_cast<unsigned>(setting.number));
        break;
      case KEY::SETTING_INT:
        node->set_int(setting.cga_id, static_cast<int>(setting.number));
        break;
      default:
        node->set_bool(setting.cga_id, setting.flag);
        break;
    }
  }
  const std::size_t position = m_design.atoms.size();
  m_design.atoms.push_back(DESIGN_ATOM{std::move(node), m_atom.block_type});
  m_names.add(position, m_atom.hash);
  asmhost::ATOM& atom = *m_design.atoms.back().node;
  for (std::size_t i = 0; i < m_input_count; ++i) {
    const INPUT_PART& input = m_inputs[i];
    switch (input.kind) {
      case INPUT_KIND::SOURCE: {
        const std::size_t source = m_names.find(input.source);
        if (source == NOT_FOUND) {
          m_pending.push_back(PENDING{false, position, i, input.source, input.port, input.index});
        } else {
          atom.add_input(input.port, input.index, m_design.atoms[source].node.get());
        }
        break;
      }
      case INPUT_KIND::VCC_OR_GND:
        atom.add_vcc_or_gnd_input(input.port, input.index);
        break;
      case INPUT_KIND::UNCONNECTED:
        atom.add_unconnected_input(input.port, input.index);
        break;
      case INPUT_KIND::SOURCELESS:
        atom.add_sourceless_input(input.port, input.index);
        break;
      case INPUT_KIND::NODELESS:
        atom.add_nodeless_input(input.port, input.index);
        break;
    }
  }
}

void DESIGN_READER::end_of_input() {
  const std::uint64_t kinds_given = frame().present & schema::record_row(NODE::INPUT).one_of;
  const bool more = (kinds_given & (kinds_given - 1)) != 0;
  if (kinds_given == 0 || more) {
    const auto kinds = one_of_keys(NODE::INPUT);
    const char* const what = kinds_given == 0 ? "an input needs one of " : "an input takes only one of ";
    fail(container(), what + key_list(kinds.first, kinds.second, true, " and "));
  }
  const INPUT_PART& input = record_INPUT();
  const std::uint64_t term = std::uint64_t{static_cast<std::uint32_t>(input.port)} << 16 | input.index;
  if (!m_terms.insert(term)) {
    fail(container(), "this atom has another input at port " + std::to_string(input.port) + " and index " +
                          std::to_string(input.index));
  }
}

void DESIGN_READER::end_of_group_atom() {
  DESIGN_ARCH_GROUP& group = m_design.arch_groups.back();
  DESIGN_GROUP_ATOM& entry = group.atoms.back();
  const std::size_t g = m_design.arch_groups.size() - 1;
  const std::size_t k = group.atoms.size() - 1;
  if ((frame().present & schema::bit(KEY::GROUP_ATOM_ASM_INDEX)) == 0) entry.asm_index = entry.index;
  const std::size_t atom = m_names.find(m_entry_name, m_entry_hash);
  if (atom != NOT_FOUND) {
    entry.atom = static_cast<std::uint32_t>(atom);
    check_listing(g, k);
  } else if (m_atoms_read) {
    fail(join_place(container(), "atom"), "no atom is named " + quote_text(m_entry_name));
  } else {
    m_pending.push_back(PENDING{true, g, k, m_entry_name});
  }
}

// An atom listed more than once in an arch group has one index there.
void DESIGN_READER::check_listing(std::size_t group, std::size_t k) {
  const std::vector<DESIGN_GROUP_ATOM>& entries = m_design.arch_groups[group].atoms;
  const std::uint32_t atom = entries[k].atom;
  const std::uint32_t first = m_listings.first_entry(group, atom, static_cast<std::uint32_t>(k));
  if (entries[first].index != entries[k].index) {
    fail(group_atom_place(group, k), "atom " + quote_text(m_design.atoms[atom].name()) + " is listed at " +
                                         group_atom_place(group, first) +
                                         " with another index: an arch group resolves one index per atom");
  }
}

// The name of the atom being read, against the earlier atoms' names.
void DESIGN_READER::check_atom_name() {
  if (!m_atom.named || m_atom.name_checked) return;
  m_atom.name_checked = true;
  const std::size_t earlier = m_names.find(m_atom.name, m_atom.hash);
  if (earlier != NOT_FOUND) {
    std::string where = "atoms";
    append_index(where, m_design.atoms.size());
    fail(join_place(where, "name"),
         "an atom named " + quote_text(m_atom.name) + " is already defined at atoms[" + std::to_string(earlier) + "]");
  }
}

// Whether the value being read is an atom's name: atoms[i].name at the top.
bool DESIGN_READER::at_atom_name() const {
  const auto is = [](const FRAME& frame, KEY key) {
    return frame.object &&
           (frame.form == KEY_FORM::NAME ? frame.member == key
                                         : frame.form == KEY_FORM::TEXT && frame.key_text == schema::row(key).name);
  };
  return m_depth == 3 && is(m_frames[0], KEY::ROOT_ATOMS) && !m_frames[1].object && is(m_frames[2], KEY::ATOM_NAME);
}

// The first count pending names in file order: each must name an atom of the file. After a fault, the
// atoms read from then on are known by name only; the sources are then left unset, since nothing runs.
void DESIGN_READER::resolve_pending(std::size_t count) {
  std::size_t group = NOT_FOUND;
  std::unordered_map<std::string_view, std::size_t> listed;  // in the arch group: name -> first entry
  for (std::size_t i = 0; i < count; ++i) {
    const PENDING& pending = m_pending[i];
    const std::size_t atom = m_names.find(pending.name);
    if (atom == NOT_FOUND && m_late_names.count(pending.name) == 0) {
      std::string where = pending.entry ? group_atom_place(pending.outer, pending.inner) : "atoms";
      if (!pending.entry) {
        append_index(where, pending.outer);
        append_key(where, "inputs");
        append_index(where, pending.inner);
      }
      fail(join_place(where, pending.entry ? "atom" : "source"), "no atom is named " + quote_text(pending.name));
    }
    if (!pending.entry) {
      if (atom != NOT_FOUND) {
        m_design.atoms[pending.outer].node->add_input(pending.port, pending.index, m_design.atoms[atom].node.get());
      }
      continue;
    }
    const std::vector<DESIGN_GROUP_ATOM>& entries = m_design.arch_groups[pending.outer].atoms;
    if (pending.outer != group) {
      group = pending.outer;
      listed.clear();
    }
    const auto first = listed.emplace(pending.name, pending.inner).first->second;
    if (entries[first].index != entries[pending.inner].index) {
      fail(group_atom_place(pending.outer, pending.inner),
           "atom " + quote_text(pending.name) + " is listed at " + group_atom_place(pending.outer, first) +
               " with another index: an arch group resolves one index per atom");
    }
    m_design.arch_groups[pending.outer].atoms[pending.inner].atom = static_cast<std::uint32_t>(atom);
  }
}

void DESIGN_READER::finish() {
  const auto report = [](const std::string& fault) {
    if (!fault.empty()) throw DESIGN_ERROR(fault);
  };
  report(m_text_fault);
  report(m_duplicate);
  // The names read before the first fault come first, in file order.
  const std::string first_fault = m_fault;
  m_fault.clear();
  m_building = true;
  guarded([&] { resolve_pending(first_fault.empty() ? m_pending.size() : m_fault_pending); });
  report(m_fault);
  report(first_fault);
}

// Atom names appear in the output between blanks.
const std::string& DESIGN_READER::atom_name(const std::string& name) const {
  if (name.empty()) fail(here(), "an atom name is not empty");
  // Printable ASCII, which most names are, holds neither; other names are read character by character.
  const bool printable = std::all_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7F;
  });
  if (!printable && holds(name, [](char32_t code) { return is_blank(code) || is_control(code); })) {
    fail(here(), "an atom name holds no blanks or control characters, found " + quote_text(name));
  }
  return name;
}

// User strings end an output line.
const std::string& DESIGN_READER::user_string(const std::string& name) const {
  if (name.empty()) fail(here(), "a user string is not empty");
  if (holds(name, is_control)) fail(here(), "a user string holds no control characters, found " + quote_text(name));
  return name;
}

// A key that stands for a number: decimal, without a plus sign or leading zeros, in range.
bool DESIGN_READER::key_number(const std::string& key, const RANGE& range, std::int64_t& number) const {
  std::size_t pos = !key.empty() && key[0] == '-' ? 1 : 0;
  const std::size_t digits = key.size() - pos;
  bool valid = digits > 0 && digits <= 10 && (key[pos] != '0' || digits == 1) && key != "-0";
  number = 0;
  for (; valid && pos < key.size(); ++pos) {
    valid = key[pos] >= '0' && key[pos] <= '9';
    number = number * 10 + (key[pos] - '0');
  }
  if (valid && key[0] == '-') number = -number;
  return valid && number >= range.low && number <= range.high;
}

// The message of a NUL byte at a line and column, counted as the parser counts them.
std::string nul_message(const std::string& shown, std::uint64_t line, std::uint64_t column) {
  return shown + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
         ": invalid JSON: unexpected NUL byte";
}

// A design file for the parser, a piece at a time, with what the whole text must pass: the parser would take a
// NUL byte for the end of the text, so the first ends it here and is told once the file has been read.
class FILE_TEXT {
 public:
  explicit FILE_TEXT(REGULAR_FILE& file) : m_file(file), m_piece(new char[PIECE]) {}

  // The next piece for the parser; empty once the text has ended.
  std::string_view next() {
    if (m_ended) return {};
    const std::size_t size = load();
    const char* const nul = m_nul ? m_piece.get() + (m_nul_offset - m_offset) : nullptr;
    const std::size_t given = nul != nullptr ? static_cast<std::size_t>(nul - m_piece.get()) : size;
    m_ended = size == 0 || nul != nullptr;
    m_offset += size;
    return std::string_view(m_piece.get(), given);
  }

  // Reads what the parser left of the file, for its read errors and its first NUL byte.
  void drain() {
    m_ended = true;
    while (const std::size_t size = load()) m_offset += size;
  }

  bool has_nul() const { return m_nul; }
  std::uint64_t nul_line() const { return m_nul_line; }
  std::uint64_t nul_column() const { return m_nul_offset - m_nul_line_start + 1; }

 private:
  static constexpr std::size_t PIECE = std::size_t{256} << 10;  // read while the parser's last piece is in the cache

  // Reads the next piece of the file; until the first NUL byte, the piece's lines are counted, so that the
  // byte's place is known.
  std::size_t load() {
    const std::size_t size = m_file.read(m_piece.get(), PIECE);
    if (m_nul) return size;
    const char* const piece = m_piece.get();
    const char* const nul = static_cast<const char*>(std::memchr(piece, '\0', size));
    const char* const end = nul != nullptr ? nul : piece + size;
    for (const char* at = piece; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr; ++at) {
      ++m_line;
      m_line_start = m_offset + static_cast<std::uint64_t>(at - piece) + 1;
    }
    if (nul != nullptr) {
      m_nul = true;
      m_nul_offset = m_offset + static_cast<std::uint64_t>(nul - piece);
      m_nul_line = m_line;
      m_nul_line_start = m_line_start;
    }
    return size;
  }

  REGULAR_FILE& m_file;
  std::unique_ptr<char[]> m_piece;
  bool m_ended = false;        // the parser has had the whole text
  std::uint64_t m_offset = 0;  // in the file, of the piece being loaded
  std::uint64_t m_line = 1;    // the line at that offset
  std::uint64_t m_line_start = 0;
  bool m_nul = false;  // the file holds a NUL byte
  std::uint64_t m_nul_offset = 0;
  std::uint64_t m_nul_line = 0;
  std::uint64_t m_nul_line_start = 0;
};

// Hands the parser a FILE_TEXT a byte at a time; the cursor made without one is the end.
class PIECE_CURSOR {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  PIECE_CURSOR() = default;
  explicit PIECE_CURSOR(FILE_TEXT& text) : m_text(&text) { next_piece(); }

  reference operator*() const { return *m_at; }
  PIECE_CURSOR& operator++() {
    if (++m_at == m_end) next_piece();
    return *this;
  }
  bool operator==(const PIECE_CURSOR& other) const { return m_at == other.m_at; }
  bool operator!=(const PIECE_CURSOR& other) const { return m_at != other.m_at; }

 private:
  void next_piece() {
    const std::string_view piece = m_text->next();
    m_at = piece.empty() ? nullptr : piece.data();
    m_end = piece.empty() ? nullptr : piece.data() + piece.size();
  }

  FILE_TEXT* m_text = nullptr;
  const char* m_at = nullptr;  // null: the end
  const char* m_end = nullptr;
};

// Reads a design from the parser's input into design; throws DESIGN_ERROR at its first fault.
template <class INPUT>
void read_design(DESIGN& design, INPUT first, INPUT last) {
  DESIGN_READER reader(design, design.file);
  nlohmann::json::sax_parse(std::move(first), std::move(last), &reader);
  reader.finish();
}

}  // namespace

DESIGN parse_design(const std::string& text, const std::string& file) {
  const std::string shown = shown_file_name(file);
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    const std::size_t line_end = text.rfind('\n', nul);
    const std::size_t line_start = line_end == std::string::npos ? 0 : line_end + 1;
    throw DESIGN_ERROR(nul_message(shown,
                                   1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + nul, '\n')),
                                   nul - line_start + 1));
  }
  try {
    DESIGN design;
    design.file = shown;
    read_design(design, text.data(), text.data() + text.size());
    return design;
  } catch (const std::bad_alloc&) {
    // The half-read design is gone by now.
    throw DESIGN_ERROR(shown + ": not enough memory to load the design");
  } catch (const std::length_error&) {
    throw DESIGN_ERROR(shown + ": not enough memory to load the design");
  }
}

// The file is read once, a piece at a time, as it is parsed. What the whole text decides comes first, as if it
// had been read whole before: a read error, then a NUL byte, then running out of memory, then the design's
// first fault; so a parse that stops early still has the rest of the file read.
DESIGN load_design(const std::string& path) {
  std::string shown;  // once the file is open and has its buffer: a failure before is told without it
  enum class END { DESIGN, FAULT, OUT_OF_MEMORY, NUL };
  END end = END::DESIGN;
  DESIGN design;
  std::optional<DESIGN_ERROR> fault;
  std::uint64_t nul_line = 0;
  std::uint64_t nul_column = 0;
  try {
    REGULAR_FILE file(path);
    FILE_TEXT text(file);
    shown = shown_file_name(path);
    try {
      design.file = shown;
      read_design(design, PIECE_CURSOR(text), PIECE_CURSOR());
    } catch (const DESIGN_ERROR& error) {
      end = END::FAULT;
      fault.emplace(error);
    } catch (const std::bad_alloc&) {
      end = END::OUT_OF_MEMORY;
    } catch (const std::length_error&) {
      end = END::OUT_OF_MEMORY;
    }
    if (end != END::DESIGN) design = DESIGN();  // the half-read design goes before the rest is read
    text.drain();
    if (text.has_nul()) {
      end = END::NUL;
      nul_line = text.nul_line();
      nul_column = text.nul_column();
    }
  } catch (const READ_ERROR& error) {
    design = DESIGN();
    throw DESIGN_ERROR(shown_file_name(path) + ": cannot read the design file: " + error.what());
  } catch (const std::bad_alloc&) {
    throw DESIGN_ERROR(shown_file_name(path) + ": not enough memory to load the design");
  }
  switch (end) {
    case END::NUL:
      throw DESIGN_ERROR(nul_message(shown, nul_line, nul_column));
    case END::OUT_OF_MEMORY:
      throw DESIGN_ERROR(shown + ": not enough memory to load the design");
    case END::FAULT:
      throw *fault;
    case END::DESIGN:
      break;
  }
  return design;
}

}  // namespace setmap_run
