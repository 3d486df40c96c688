// Atoms with their inputs and settings store.
#include <algorithm>
#include <utility>

#include "asmhost_settings.h"
#include "asmhost_setup.h"
#include "cdb_atom.h"

namespace asmhost {

// Keeps each atom's input terms and settings in sorted containers and finds them by binary search.
// The add functions build terms and pass them to add_term, which stores one per port and index.
// The set functions write through setting, which creates a missing entry, while find_setting looks
// up the same store without creating one. A setting's key joins its id with its kind, so one id
// can hold a bool and an int side by side.
const char* setting_kind_name(SETTING_KIND kind) {
  switch (kind) {
    case SETTING_KIND::BITVEC:
      return "bits";
    case SETTING_KIND::BOOL:
      return "bool";
    case SETTING_KIND::ENUM:
      return "enum";
    case SETTING_KIND::INT:
      return "int";
    case SETTING_KIND::TIME:
      return "time";
    case SETTING_KIND::UINT:
      return "uint";
  }
  return "?";
}

}  // namespace asmhost

using asmhost::SETTING_KIND;
using asmhost::SETTING_VALUE;

CDB_ATOM_NODE::CDB_ATOM_NODE(std::string name, std::uint32_t gid) : m_name(std::move(name)), m_gid(gid) {}

CDB_ATOM_NODE::~CDB_ATOM_NODE() = default;

asmhost::ATOM::ATOM(std::string name, std::uint32_t gid) : CDB_ATOM_NODE(std::move(name), gid) {}

// Relies on m_iterms being sorted by key, which add_term maintains. The atom keeps ownership of
// the returned term, and adding a term for the same port and index again destroys it.
const CDB_ATOM_ITERM* CDB_ATOM_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const {
  const TERM_KEY key(port, index);
  const auto it = std::lower_bound(m_iterms.begin(), m_iterms.end(), key,
                                   [](const auto& term, const TERM_KEY& wanted) { return term.first < wanted; });
  // The end test comes first because the end iterator must not be dereferenced; lower_bound may
  // also stop at the next larger key, hence the second test.
  return it == m_iterms.end() || it->first != key ? nullptr : it->second.get();
}

void asmhost::ATOM::set_flags(bool channel_pll, bool att, bool driver_kind_one, bool driver_kind_two) {
  m_channel_pll = channel_pll;
  m_att = att;
  m_driver_kind_one = driver_kind_one;
  m_driver_kind_two = driver_kind_two;
}

// Stores the term at its sorted place, replacing one already there for the same port and index.
// The source is passed on as a raw pointer, so its owner must keep it alive as long as the term.
void asmhost::ATOM::add_term(DB_INPUT_PORT_TYPE port, unsigned short index, bool connected, bool vcc_or_gnd,
                             CDB_ATOM_OTERM* source) {
  const TERM_KEY key(port, index);
  auto it = std::lower_bound(m_iterms.begin(), m_iterms.end(), key,
                             [](const auto& term, const TERM_KEY& wanted) { return term.first < wanted; });
  // Allocated before m_iterms is touched, so a throw here leaves the atom's terms as they were.
  auto term = std::unique_ptr<CDB_ATOM_ITERM>(new CDB_ATOM_ITERM(connected, vcc_or_gnd, source));
  if (it != m_iterms.end() && it->first == key) {
    it->second = std::move(term);
  } else {
    m_iterms.emplace(it, key, std::move(term));
  }
}

// m_oterms owns the output term and the input term just points to it. Growing m_oterms moves the
// owning pointers, not the terms, so sources handed out earlier stay valid. Replacing an input
// leaves its old output term in m_oterms.
void asmhost::ATOM::add_input(DB_INPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* source) {
  m_oterms.push_back(std::unique_ptr<CDB_ATOM_OTERM>(new CDB_ATOM_OTERM(source)));
  add_term(port, index, true, false, m_oterms.back().get());
}

void asmhost::ATOM::add_vcc_or_gnd_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
  add_term(port, index, true, true, nullptr);
}

void asmhost::ATOM::add_unconnected_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
  add_term(port, index, false, false, nullptr);
}

// Connected, but with no output term at all, unlike add_nodeless_input, where the output term
// exists and its node is null.
void asmhost::ATOM::add_sourceless_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
  add_term(port, index, true, false, nullptr);
}

void asmhost::ATOM::add_nodeless_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
  add_input(port, index, nullptr);
}

void asmhost::ATOM::set_bits(int cga_id, const std::string& bits) { setting(cga_id, SETTING_KIND::BITVEC).bits = bits; }

void asmhost::ATOM::set_bool(int cga_id, bool value) { setting(cga_id, SETTING_KIND::BOOL).flag = value; }

void asmhost::ATOM::set_enum(int cga_id, int value) { setting(cga_id, SETTING_KIND::ENUM).number = value; }

void asmhost::ATOM::set_int(int cga_id, int value) { setting(cga_id, SETTING_KIND::INT).number = value; }

void asmhost::ATOM::set_time(int cga_id, const BIG_TIME& value) { setting(cga_id, SETTING_KIND::TIME).time = value; }

void asmhost::ATOM::set_uint(int cga_id, unsigned value) { setting(cga_id, SETTING_KIND::UINT).number = value; }

// Finds or creates the entry for id and kind. The first key ever set stays in the inline slot,
// whatever its order: ids 9, 4 and 6 of one kind leave 9 in first and 4, 6 in others. A later
// insertion may move the entries of others, so use the reference at once, as the setters do.
SETTING_VALUE& asmhost::ATOM::setting(int cga_id, SETTING_KIND kind) {
  asmhost::ATOM_SETTINGS& settings = m_settings;
  const asmhost::ATOM_SETTINGS::KEY key(cga_id, kind);
  if (!settings.has_first) {
    settings.first.first = key;
    settings.has_first = true;
    return settings.first.second;
  }
  // The inline key is not in others, so it must be tested here; otherwise a second entry would be
  // inserted there that find_setting, which also tests first, would not reach.
  if (settings.first.first == key) return settings.first.second;
  auto& values = settings.others;
  const auto it = std::lower_bound(values.begin(), values.end(), key,
                                   [](const auto& entry, const auto& wanted) { return entry.first < wanted; });
  if (it != values.end() && it->first == key) return it->second;
  return values.emplace(it, key, SETTING_VALUE())->second;
}

// Null means the setting was not set under this kind, which keeps it apart from one set to zero or
// false.
const SETTING_VALUE* asmhost::ATOM::find_setting(const CDB_ATOM_NODE& atom, int cga_id, SETTING_KIND kind) {
  const asmhost::ATOM_SETTINGS& settings = static_cast<const asmhost::ATOM&>(atom).m_settings;  // every node is an ATOM
  const asmhost::ATOM_SETTINGS::KEY key(cga_id, kind);
  // Until has_first is set, the key in first is a mere default that could match by chance; others
  // is empty then too, because setting fills first before it.
  if (!settings.has_first) return nullptr;
  if (settings.first.first == key) return &settings.first.second;
  const auto& values = settings.others;
  const auto it = std::lower_bound(values.begin(), values.end(), key,
                                   [](const auto& entry, const auto& wanted) { return entry.first < wanted; });
  return it == values.end() || it->first != key ? nullptr : &it->second;
}
