// Design files: JSON text to a validated design, and a design to host objects.
#include "design.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "astr_strings.h"

namespace setmap_run {

namespace {

using JSON = nlohmann::ordered_json;

constexpr std::int64_t INT32_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t UINT32_HIGH = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t UINT16_HIGH = std::numeric_limits<std::uint16_t>::max();

const char* const SETTING_KINDS[] = {"time", "enum", "bits", "uint", "int", "bool"};
const char* const ATOM_FLAGS[] = {"channel_pll", "att", "driver_kind_one", "driver_kind_two"};

bool is_identifier(const std::string& key) {
  if (key.empty()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

std::string json_quoted(const std::string& text) {
  return JSON(text).dump(-1, ' ', false, JSON::error_handler_t::replace);
}

// A value as a message shows it: scalars as written, containers by kind.
std::string describe(const JSON& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  std::string text = value.dump(-1, ' ', false, JSON::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string join(std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

template <std::size_t N>
bool listed(const char* const (&names)[N], const std::string& name) {
  for (const char* known : names) {
    if (name == known) return true;
  }
  return false;
}

// A place in a design in pointer style, such as atoms[2].settings["5023"].enum.
class PLACE {
 public:
  PLACE() = default;
  PLACE key(const std::string& name) const {
    if (is_identifier(name)) return PLACE(m_text.empty() ? name : m_text + "." + name);
    return PLACE(m_text + "[" + json_quoted(name) + "]");
  }
  PLACE at(std::size_t i) const { return PLACE(m_text + "[" + std::to_string(i) + "]"); }
  const std::string& text() const { return m_text; }

 private:
  explicit PLACE(std::string text) : m_text(std::move(text)) {}
  std::string m_text;
};

// Finds the first key that an object of the text holds twice, which the parser would take silently.
class DUPLICATE_KEYS {
 public:
  bool operator()(int /*depth*/, JSON::parse_event_t event, JSON& parsed) {
    switch (event) {
      case JSON::parse_event_t::object_start:
      case JSON::parse_event_t::array_start:
        count_element();
        m_frames.push_back(FRAME{event == JSON::parse_event_t::object_start, {}, {}, 0});
        break;
      case JSON::parse_event_t::object_end:
      case JSON::parse_event_t::array_end:
        if (!m_frames.empty()) m_frames.pop_back();
        break;
      case JSON::parse_event_t::key:
        if (!m_frames.empty() && parsed.is_string()) {
          FRAME& frame = m_frames.back();
          frame.key = parsed.get<std::string>();
          if (!frame.keys.insert(frame.key).second && !m_found) {
            m_found = true;
            m_place = container_place().key(frame.key);
          }
        }
        break;
      case JSON::parse_event_t::value:
        count_element();
        break;
    }
    return true;
  }

  bool found() const { return m_found; }
  const PLACE& place() const { return m_place; }

 private:
  struct FRAME {
    bool object;
    std::set<std::string> keys;
    std::string key;    // objects: the key of the member being read
    std::size_t count;  // arrays: elements begun so far
  };

  void count_element() {
    if (!m_frames.empty() && !m_frames.back().object) ++m_frames.back().count;
  }

  // The place of the innermost container.
  PLACE container_place() const {
    PLACE place;
    for (std::size_t i = 0; i + 1 < m_frames.size(); ++i) {
      place = m_frames[i].object ? place.key(m_frames[i].key) : place.at(m_frames[i].count - 1);
    }
    return place;
  }

  std::vector<FRAME> m_frames;
  bool m_found = false;
  PLACE m_place;
};

// A parser message without its prefix, with control characters escaped so that it stays on one line.
std::string one_line(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out;
}

// Reads a design, failing with the file and the place of the first fault.
class LOADER {
 public:
  explicit LOADER(std::string file) : m_file(std::move(file)) {}

  [[noreturn]] void fail(const PLACE& place, const std::string& message) const {
    throw DESIGN_ERROR(m_file + ": " + (place.text().empty() ? "" : place.text() + ": ") + message);
  }

  JSON parse(const std::string& text) const {
    DUPLICATE_KEYS duplicates;
    JSON root;
    try {
      root = JSON::parse(text, [&duplicates](int depth, JSON::parse_event_t event, JSON& parsed) {
        return duplicates(depth, event, parsed);
      });
    } catch (const JSON::parse_error& error) {
      const std::string what = error.what();
      const std::size_t at = what.find(" at line ");
      const std::size_t colon = at == std::string::npos ? what.find(": ") : what.find(": ", at);
      const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
      const std::string where = at == std::string::npos ? "" : what.substr(at + 4, colon - at - 4) + ": ";
      throw DESIGN_ERROR(m_file + ": " + where + "invalid JSON: " + one_line(detail));
    } catch (const JSON::exception& error) {
      // Such as a number beyond the range of a double; these carry no position.
      const std::string what = error.what();
      const std::size_t tag = what.find("] ");
      const bool tagged = what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos;
      const std::string detail = tagged ? what.substr(tag + 2) : what;
      throw DESIGN_ERROR(m_file + ": invalid JSON: " + one_line(detail));
    }
    if (duplicates.found()) fail(duplicates.place(), "duplicate key: an object holds each key once");
    return root;
  }

  const JSON& object(const JSON& value, const PLACE& place, std::initializer_list<const char*> keys) const {
    if (!value.is_object()) fail(place, "expected an object, found " + describe(value));
    for (const auto& item : value.items()) {
      bool known = false;
      for (const char* key : keys) known = known || item.key() == key;
      if (!known) {
        fail(place.key(item.key()), "unknown key " + json_quoted(item.key()) + " (known keys: " + join(keys) + ")");
      }
    }
    return value;
  }

  const JSON& map(const JSON& value, const PLACE& place) const {
    if (!value.is_object()) fail(place, "expected an object, found " + describe(value));
    return value;
  }

  const JSON& array(const JSON& value, const PLACE& place) const {
    if (!value.is_array()) fail(place, "expected an array, found " + describe(value));
    return value;
  }

  std::int64_t integer(const JSON& value, const PLACE& place, std::int64_t low, std::int64_t high) const {
    bool fits = false;
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
      const std::uint64_t u = value.get<std::uint64_t>();
      fits = u <= static_cast<std::uint64_t>(high);
      number = fits ? static_cast<std::int64_t>(u) : 0;
    } else if (value.is_number_integer()) {
      number = value.get<std::int64_t>();
      fits = number >= low && number <= high;
    }
    if (!fits) {
      fail(place, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high) + ", found " +
                      describe(value));
    }
    return number;
  }

  std::string text(const JSON& value, const PLACE& place) const {
    if (!value.is_string()) fail(place, "expected a string, found " + describe(value));
    return value.get<std::string>();
  }

  bool boolean(const JSON& value, const PLACE& place) const {
    if (!value.is_boolean()) fail(place, "expected true or false, found " + describe(value));
    return value.get<bool>();
  }

  // A key that stands for a number: decimal, without a plus sign or leading zeros.
  std::int64_t key_number(const std::string& key, const PLACE& place, const char* what, std::int64_t low,
                          std::int64_t high) const {
    std::size_t pos = key.size() > 0 && key[0] == '-' ? 1 : 0;
    const std::size_t digits = key.size() - pos;
    bool valid = digits > 0 && digits <= 10 && (key[pos] != '0' || digits == 1) && !(pos == 1 && key == "-0");
    std::int64_t number = 0;
    for (; valid && pos < key.size(); ++pos) {
      valid = key[pos] >= '0' && key[pos] <= '9';
      number = number * 10 + (key[pos] - '0');
    }
    if (valid && key[0] == '-') number = -number;
    if (!valid || number < low || number > high) {
      fail(place, std::string("a ") + what + " key is a decimal integer from " + std::to_string(low) + " to " +
                      std::to_string(high));
    }
    return number;
  }

  const JSON* find(const JSON& object, const char* key) const {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  const JSON& required(const JSON& object, const PLACE& place, const char* key) const {
    const JSON* value = find(object, key);
    if (value == nullptr) fail(place, std::string("missing key ") + json_quoted(key));
    return *value;
  }

  // Atom names appear in the output between blanks.
  std::string atom_name(const JSON& value, const PLACE& place) const {
    std::string name = text(value, place);
    if (name.empty()) fail(place, "an atom name is not empty");
    for (const char c : name) {
      if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
        fail(place, "an atom name holds no blanks or control characters, found " + json_quoted(name));
      }
    }
    return name;
  }

  // User strings end an output line.
  std::string user_string(const JSON& value, const PLACE& place) const {
    std::string name = text(value, place);
    if (name.empty()) fail(place, "a user string is not empty");
    for (const char c : name) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        fail(place, "a user string holds no control characters, found " + json_quoted(name));
      }
    }
    return name;
  }

  std::vector<std::uint32_t> gids(const JSON& value, const PLACE& place) const {
    std::vector<std::uint32_t> list;
    const JSON& items = array(value, place);
    for (std::size_t i = 0; i < items.size(); ++i) {
      list.push_back(static_cast<std::uint32_t>(integer(items[i], place.at(i), 0, UINT32_HIGH)));
    }
    return list;
  }

 private:
  std::string m_file;
};

void read_enum_names(const LOADER& l, const JSON& value, const PLACE& place, DESIGN& design) {
  for (const auto& enumeration : l.map(value, place).items()) {
    const PLACE at = place.key(enumeration.key());
    if (!asmhost::astr_is_enum(enumeration.key())) {
      l.fail(at, "the host lists no enumeration named " + enumeration.key());
    }
    for (const auto& name : l.map(enumeration.value(), at).items()) {
      const PLACE name_at = at.key(name.key());
      DESIGN_ENUM_NAME result;
      result.enumeration = enumeration.key();
      result.value = static_cast<int>(l.key_number(name.key(), name_at, "value", INT32_LOW, INT32_HIGH));
      result.name = l.user_string(name.value(), name_at);
      design.enum_names.push_back(result);
    }
  }
}

void read_device_db(const LOADER& l, const JSON& value, const PLACE& place, DESIGN_DEVICE_DB& db) {
  l.object(value, place,
           {"elements", "locations", "die_info", "subblock_names", "containers", "block_indexes", "channel_indexes",
            "index_caches"});
  const auto gid_key = [&l](const std::string& key, const PLACE& at) {
    return static_cast<std::uint32_t>(l.key_number(key, at, "gid", 0, UINT32_HIGH));
  };
  const auto int_key = [&l](const std::string& key, const PLACE& at, const char* what) {
    return static_cast<int>(l.key_number(key, at, what, INT32_LOW, INT32_HIGH));
  };
  if (const JSON* elements = l.find(value, "elements")) {
    const PLACE at = place.key("elements");
    for (const auto& item : l.map(*elements, at).items()) {
      const PLACE kind_at = at.key(item.key());
      db.elements.push_back({int_key(item.key(), kind_at, "kind"), l.gids(item.value(), kind_at)});
    }
  }
  // name: gid -> {key -> integer from low to high}; add takes each entry.
  const auto gid_table = [&](const char* name, const char* key_what, std::int64_t low, std::int64_t high, auto add) {
    const JSON* table = l.find(value, name);
    if (table == nullptr) return;
    const PLACE at = place.key(name);
    for (const auto& item : l.map(*table, at).items()) {
      const PLACE gid_at = at.key(item.key());
      const std::uint32_t gid = gid_key(item.key(), gid_at);
      for (const auto& entry : l.map(item.value(), gid_at).items()) {
        const PLACE entry_at = gid_at.key(entry.key());
        // The key is checked before the value.
        const int key = int_key(entry.key(), entry_at, key_what);
        add(gid, key, l.integer(entry.value(), entry_at, low, high));
      }
    }
  };
  gid_table("locations", "component", INT32_LOW, INT32_HIGH, [&](std::uint32_t gid, int component, std::int64_t v) {
    db.locations.push_back({gid, component, static_cast<int>(v)});
  });
  if (const JSON* die_info = l.find(value, "die_info")) db.die_info = l.boolean(*die_info, place.key("die_info"));
  if (const JSON* names = l.find(value, "subblock_names")) {
    const PLACE at = place.key("subblock_names");
    for (const auto& item : l.map(*names, at).items()) {
      const PLACE gid_at = at.key(item.key());
      db.subblock_names.push_back({gid_key(item.key(), gid_at), l.text(item.value(), gid_at)});
    }
  }
  gid_table("containers", "kind", 0, UINT32_HIGH, [&](std::uint32_t gid, int kind, std::int64_t v) {
    db.containers.push_back({gid, kind, static_cast<std::uint32_t>(v)});
  });
  gid_table("block_indexes", "block type", INT32_LOW, INT32_HIGH, [&](std::uint32_t gid, int type, std::int64_t v) {
    db.block_indexes.push_back({gid, type, static_cast<int>(v)});
  });
  if (const JSON* channels = l.find(value, "channel_indexes")) {
    const PLACE at = place.key("channel_indexes");
    for (const auto& item : l.map(*channels, at).items()) {
      const PLACE gid_at = at.key(item.key());
      db.channel_indexes.push_back(
          {gid_key(item.key(), gid_at), static_cast<std::uint32_t>(l.integer(item.value(), gid_at, 0, UINT32_HIGH))});
    }
  }
  if (const JSON* caches = l.find(value, "index_caches")) {
    const PLACE at = place.key("index_caches");
    for (const auto& cache : l.map(*caches, at).items()) {
      const PLACE cache_at = at.key(cache.key());
      const int cache_id = int_key(cache.key(), cache_at, "cache id");
      for (const auto& ddata : l.map(cache.value(), cache_at).items()) {
        const PLACE ddata_at = cache_at.key(ddata.key());
        db.index_caches.push_back(
            {cache_id, int_key(ddata.key(), ddata_at, "ddata id"), l.gids(ddata.value(), ddata_at)});
      }
    }
  }
}

DESIGN_SETTING read_setting(const LOADER& l, const std::string& key, const JSON& value, const PLACE& place) {
  DESIGN_SETTING setting;
  setting.cga_id = static_cast<int>(l.key_number(key, place, "cga_id", INT32_LOW, INT32_HIGH));
  l.map(value, place);
  std::string kinds;
  for (const auto& item : value.items()) {
    if (!listed(SETTING_KINDS, item.key())) {
      l.fail(place.key(item.key()),
             "unknown setting kind " + json_quoted(item.key()) + " (kinds: time, enum, bits, uint, int, bool)");
    }
    kinds += (kinds.empty() ? "" : " and ") + item.key();
  }
  if (value.empty()) l.fail(place, "a setting needs one kind: time, enum, bits, uint, int or bool");
  if (value.size() > 1) l.fail(place, "a setting has one kind only, found " + kinds);
  const std::string kind = value.begin().key();
  const JSON& data = value.begin().value();
  const PLACE at = place.key(kind);
  if (kind == "time") {
    setting.kind = asmhost::SETTING_KIND::TIME;
    const std::string text = l.text(data, at);
    if (!BIG_TIME::parse(text, setting.time)) {
      l.fail(at, "invalid time " + json_quoted(text) +
                     " (a decimal count, one blank and ps, ns or us, such as \"150 ps\")");
    }
  } else if (kind == "enum") {
    setting.kind = asmhost::SETTING_KIND::ENUM;
    setting.number = l.integer(data, at, INT32_LOW, INT32_HIGH);
  } else if (kind == "bits") {
    setting.kind = asmhost::SETTING_KIND::BITVEC;
    setting.bits = l.text(data, at);
    for (std::size_t i = 0; i < setting.bits.size(); ++i) {
      const char c = setting.bits[i];
      if (c != '0' && c != '1') {
        l.fail(at, "a bit string holds only 0 and 1, found " + json_quoted(std::string(1, c)) + " at character " +
                       std::to_string(i + 1) + " of " + json_quoted(setting.bits));
      }
    }
  } else if (kind == "uint") {
    setting.kind = asmhost::SETTING_KIND::UINT;
    setting.number = l.integer(data, at, 0, UINT32_HIGH);
  } else if (kind == "int") {
    setting.kind = asmhost::SETTING_KIND::INT;
    setting.number = l.integer(data, at, INT32_LOW, INT32_HIGH);
  } else {
    setting.kind = asmhost::SETTING_KIND::BOOL;
    setting.flag = l.boolean(data, at);
  }
  return setting;
}

struct PENDING_SOURCE {
  std::size_t atom;
  std::size_t input;
  std::string name;
  PLACE place;
};

DESIGN_INPUT read_input(const LOADER& l, const JSON& value, const PLACE& place, std::size_t atom, std::size_t input,
                        std::vector<PENDING_SOURCE>& pending) {
  l.object(value, place, {"port", "index", "source", "vcc_or_gnd", "connected"});
  DESIGN_INPUT result;
  result.port = static_cast<int>(l.integer(l.required(value, place, "port"), place.key("port"), INT32_LOW, INT32_HIGH));
  if (const JSON* index = l.find(value, "index")) {
    result.index = static_cast<unsigned short>(l.integer(*index, place.key("index"), 0, UINT16_HIGH));
  }
  const JSON* source = l.find(value, "source");
  const JSON* vcc_or_gnd = l.find(value, "vcc_or_gnd");
  const JSON* connected = l.find(value, "connected");
  const int given = (source != nullptr ? 1 : 0) + (vcc_or_gnd != nullptr ? 1 : 0) + (connected != nullptr ? 1 : 0);
  if (given == 0) l.fail(place, "an input needs one of \"source\", \"vcc_or_gnd\" and \"connected\"");
  if (given > 1) l.fail(place, "an input takes only one of \"source\", \"vcc_or_gnd\" and \"connected\"");
  if (source != nullptr) {
    result.kind = INPUT_KIND::SOURCE;
    pending.push_back({atom, input, l.atom_name(*source, place.key("source")), place.key("source")});
  } else if (vcc_or_gnd != nullptr) {
    result.kind = INPUT_KIND::VCC_OR_GND;
    if (!l.boolean(*vcc_or_gnd, place.key("vcc_or_gnd"))) {
      l.fail(place.key("vcc_or_gnd"), "expected true: an input driven by an atom names its \"source\"");
    }
  } else {
    result.kind = INPUT_KIND::UNCONNECTED;
    if (l.boolean(*connected, place.key("connected"))) {
      l.fail(place.key("connected"), "expected false: a connected input names its \"source\" or is \"vcc_or_gnd\"");
    }
  }
  return result;
}

void read_atoms(const LOADER& l, const JSON& value, const PLACE& place, DESIGN& design,
                std::map<std::string, std::size_t>& names) {
  const JSON& atoms = l.array(value, place);
  std::vector<PENDING_SOURCE> pending;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const PLACE at = place.at(i);
    const JSON& atom = l.object(atoms[i], at, {"name", "gid", "block_type", "flags", "inputs", "settings"});
    DESIGN_ATOM result;
    result.name = l.atom_name(l.required(atom, at, "name"), at.key("name"));
    const auto defined = names.find(result.name);
    if (defined != names.end()) {
      l.fail(at.key("name"), "an atom named " + json_quoted(result.name) + " is already defined at " +
                                 place.at(defined->second).text());
    }
    names.emplace(result.name, i);
    result.gid = static_cast<std::uint32_t>(l.integer(l.required(atom, at, "gid"), at.key("gid"), 0, UINT32_HIGH));
    if (const JSON* block_type = l.find(atom, "block_type")) {
      result.block_type = static_cast<int>(l.integer(*block_type, at.key("block_type"), INT32_LOW, INT32_HIGH));
    }
    if (const JSON* flags = l.find(atom, "flags")) {
      const PLACE flags_at = at.key("flags");
      const JSON& list = l.array(*flags, flags_at);
      for (std::size_t f = 0; f < list.size(); ++f) {
        const std::string flag = l.text(list[f], flags_at.at(f));
        if (!listed(ATOM_FLAGS, flag)) {
          l.fail(flags_at.at(f),
                 "unknown flag " + json_quoted(flag) + " (flags: channel_pll, att, driver_kind_one, driver_kind_two)");
        }
        result.channel_pll = result.channel_pll || flag == "channel_pll";
        result.att = result.att || flag == "att";
        result.driver_kind_one = result.driver_kind_one || flag == "driver_kind_one";
        result.driver_kind_two = result.driver_kind_two || flag == "driver_kind_two";
      }
    }
    if (const JSON* inputs = l.find(atom, "inputs")) {
      const PLACE inputs_at = at.key("inputs");
      const JSON& list = l.array(*inputs, inputs_at);
      std::set<std::pair<int, unsigned short>> terms;
      for (std::size_t k = 0; k < list.size(); ++k) {
        const DESIGN_INPUT input = read_input(l, list[k], inputs_at.at(k), i, k, pending);
        if (!terms.insert(std::make_pair(input.port, input.index)).second) {
          l.fail(inputs_at.at(k), "this atom has another input at port " + std::to_string(input.port) + " and index " +
                                      std::to_string(input.index));
        }
        result.inputs.push_back(input);
      }
    }
    if (const JSON* settings = l.find(atom, "settings")) {
      const PLACE settings_at = at.key("settings");
      for (const auto& item : l.map(*settings, settings_at).items()) {
        result.settings.push_back(read_setting(l, item.key(), item.value(), settings_at.key(item.key())));
      }
    }
    design.atoms.push_back(std::move(result));
  }
  for (const PENDING_SOURCE& source : pending) {
    const auto found = names.find(source.name);
    if (found == names.end()) l.fail(source.place, "no atom is named " + json_quoted(source.name));
    design.atoms[source.atom].inputs[source.input].source = found->second;
  }
}

void read_arch_groups(const LOADER& l, const JSON& value, const PLACE& place, DESIGN& design,
                      const std::map<std::string, std::size_t>& names) {
  const JSON& groups = l.array(value, place);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const PLACE at = place.at(g);
    const JSON& group = l.object(groups[g], at, {"type", "block_type", "atoms"});
    DESIGN_ARCH_GROUP result;
    result.type = static_cast<int>(l.integer(l.required(group, at, "type"), at.key("type"), 0, INT32_HIGH));
    if (const JSON* block_type = l.find(group, "block_type")) {
      result.block_type = static_cast<int>(l.integer(*block_type, at.key("block_type"), INT32_LOW, INT32_HIGH));
    }
    if (const JSON* atoms = l.find(group, "atoms")) {
      const PLACE atoms_at = at.key("atoms");
      const JSON& list = l.array(*atoms, atoms_at);
      std::map<std::size_t, std::size_t> listed_at;  // atom -> first entry of it in this group
      for (std::size_t k = 0; k < list.size(); ++k) {
        const PLACE entry_at = atoms_at.at(k);
        const JSON& entry = l.object(list[k], entry_at, {"atom", "index", "asm_index"});
        const std::string name = l.text(l.required(entry, entry_at, "atom"), entry_at.key("atom"));
        const auto found = names.find(name);
        if (found == names.end()) l.fail(entry_at.key("atom"), "no atom is named " + json_quoted(name));
        DESIGN_GROUP_ATOM atom;
        atom.atom = found->second;
        if (const JSON* index = l.find(entry, "index")) {
          atom.index = static_cast<long>(l.integer(*index, entry_at.key("index"), -1, INT32_HIGH));
        }
        atom.asm_index = atom.index;
        if (const JSON* asm_index = l.find(entry, "asm_index")) {
          atom.asm_index = static_cast<long>(l.integer(*asm_index, entry_at.key("asm_index"), -1, INT32_HIGH));
        }
        const auto first = listed_at.emplace(atom.atom, k);
        if (!first.second && result.atoms[first.first->second].index != atom.index) {
          l.fail(entry_at, "atom " + json_quoted(name) + " is listed at " + atoms_at.at(first.first->second).text() +
                               " with another index: an arch group resolves one index per atom");
        }
        result.atoms.push_back(atom);
      }
    }
    design.arch_groups.push_back(std::move(result));
  }
}

}  // namespace

DESIGN parse_design(const std::string& text, const std::string& file) {
  const LOADER l(file);
  const JSON root = l.parse(text);
  const PLACE top;
  if (!root.is_object()) l.fail(top, "a design is a JSON object, found " + describe(root));
  l.object(root, top, {"family", "device", "enum_names", "device_db", "atoms", "arch_groups"});
  DESIGN design;
  design.file = file;
  if (const JSON* family = l.find(root, "family")) {
    design.family = static_cast<int>(l.integer(*family, top.key("family"), INT32_LOW, INT32_HIGH));
  }
  if (const JSON* device = l.find(root, "device")) {
    design.device = static_cast<int>(l.integer(*device, top.key("device"), INT32_LOW, INT32_HIGH));
  }
  if (const JSON* enum_names = l.find(root, "enum_names"))
    read_enum_names(l, *enum_names, top.key("enum_names"), design);
  if (const JSON* device_db = l.find(root, "device_db")) {
    read_device_db(l, *device_db, top.key("device_db"), design.device_db);
  }
  std::map<std::string, std::size_t> names;
  if (const JSON* atoms = l.find(root, "atoms")) read_atoms(l, *atoms, top.key("atoms"), design, names);
  if (const JSON* groups = l.find(root, "arch_groups")) {
    read_arch_groups(l, *groups, top.key("arch_groups"), design, names);
  }
  return design;
}

DESIGN load_design(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw DESIGN_ERROR(path + ": cannot read the design file: no such file");
  if (!std::filesystem::is_regular_file(status)) {
    throw DESIGN_ERROR(path + ": cannot read the design file: not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw DESIGN_ERROR(path + ": cannot read the design file");
  return parse_design(text.str(), path);
}

std::string arch_group_place(std::size_t group) { return PLACE().key("arch_groups").at(group).text(); }

std::string group_atom_place(std::size_t group, std::size_t atom) {
  return PLACE().key("arch_groups").at(group).key("atoms").at(atom).text();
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
      }
    }
  }
}

}  // namespace setmap_run
