// libnetlist: atoms, their terms and their settings store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "asmhost_api.h"
#include "big_time.h"

typedef int DB_INPUT_PORT_TYPE;
class CDB_ATOM_NODE;
class CDB_RE_NODE;  // routing elements: never processed by the library

class ASMHOST_API CDB_ATOM_OTERM {
 public:
  explicit CDB_ATOM_OTERM(CDB_ATOM_NODE* node) : m_node(node) {}
  CDB_ATOM_NODE* get_my_node() const { return m_node; }

 private:
  CDB_ATOM_NODE* m_node;
};

class ASMHOST_API CDB_ATOM_ITERM {
 public:
  CDB_ATOM_ITERM(bool connected, bool vcc_or_gnd, CDB_ATOM_OTERM* source)
      : m_connected(connected), m_vcc_or_gnd(vcc_or_gnd), m_source(source) {}
  bool is_connected() const { return m_connected; }
  bool is_vcc_or_gnd() const { return m_vcc_or_gnd; }
  CDB_ATOM_OTERM* get_source() const { return m_source; }

 private:
  bool m_connected;
  bool m_vcc_or_gnd;
  CDB_ATOM_OTERM* m_source;
};

namespace asmhost {
// The atom's settings store, kept by the stand-in's controls (asmhost_settings.h).
enum class SETTING_KIND : int;
struct SETTING_VALUE;
struct ATOM_SETTINGS;
}  // namespace asmhost

class ASMHOST_API CDB_ATOM_NODE {
 public:
  CDB_ATOM_NODE(std::string name, std::uint32_t gid);
  virtual ~CDB_ATOM_NODE();
  CDB_ATOM_NODE(const CDB_ATOM_NODE&) = delete;
  CDB_ATOM_NODE& operator=(const CDB_ATOM_NODE&) = delete;

  std::uint32_t get_location_index() const { return m_gid; }
  const CDB_ATOM_ITERM* get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const;

  virtual bool is_channel_pll_atom() const { return m_channel_pll; }
  virtual bool is_driver_kind_two() const { return m_driver_kind_two; }
  virtual bool is_driver_kind_one() const { return m_driver_kind_one; }
  virtual bool is_att_atom() const { return m_att; }

  // The stand-in's own set-up.
  ASMHOST_CONTROL const std::string& name() const { return m_name; }
  ASMHOST_CONTROL void set_flags(bool channel_pll, bool att, bool driver_kind_one, bool driver_kind_two) {
    control_set_flags(channel_pll, att, driver_kind_one, driver_kind_two);
  }
  // An input driven by another atom, tied to VCC or ground, or left unconnected.
  ASMHOST_CONTROL void add_input(DB_INPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* source) {
    control_add_input(port, index, source);
  }
  ASMHOST_CONTROL void add_vcc_or_gnd_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
    control_add_vcc_or_gnd_input(port, index);
  }
  ASMHOST_CONTROL void add_unconnected_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
    control_add_unconnected_input(port, index);
  }
  // A connected input whose source term is missing, or whose source has no node.
  ASMHOST_CONTROL void add_sourceless_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
    control_add_sourceless_input(port, index);
  }
  ASMHOST_CONTROL void add_nodeless_input(DB_INPUT_PORT_TYPE port, unsigned short index) {
    control_add_nodeless_input(port, index);
  }

  ASMHOST_CONTROL void set_bits(int cga_id, const std::string& bits) { control_set_bits(cga_id, bits); }
  ASMHOST_CONTROL void set_bool(int cga_id, bool value) { control_set_bool(cga_id, value); }
  ASMHOST_CONTROL void set_enum(int cga_id, int value) { control_set_enum(cga_id, value); }
  ASMHOST_CONTROL void set_int(int cga_id, int value) { control_set_int(cga_id, value); }
  ASMHOST_CONTROL void set_time(int cga_id, const BIG_TIME& value) { control_set_time(cga_id, value); }
  ASMHOST_CONTROL void set_uint(int cga_id, unsigned value) { control_set_uint(cga_id, value); }
  ASMHOST_CONTROL const asmhost::SETTING_VALUE* find_setting(int cga_id, asmhost::SETTING_KIND kind) const {
    return control_find_setting(cga_id, kind);
  }

 private:
  void control_set_flags(bool channel_pll, bool att, bool driver_kind_one, bool driver_kind_two);
  void control_add_input(DB_INPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* source);
  void control_add_vcc_or_gnd_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void control_add_unconnected_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void control_add_sourceless_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void control_add_nodeless_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void control_set_bits(int cga_id, const std::string& bits);
  void control_set_bool(int cga_id, bool value);
  void control_set_enum(int cga_id, int value);
  void control_set_int(int cga_id, int value);
  void control_set_time(int cga_id, const BIG_TIME& value);
  void control_set_uint(int cga_id, unsigned value);
  const asmhost::SETTING_VALUE* control_find_setting(int cga_id, asmhost::SETTING_KIND kind) const;
  void add_term(DB_INPUT_PORT_TYPE port, unsigned short index, bool connected, bool vcc_or_gnd, CDB_ATOM_OTERM* source);
  asmhost::SETTING_VALUE& setting(int cga_id, asmhost::SETTING_KIND kind);

  using TERM_KEY = std::pair<DB_INPUT_PORT_TYPE, unsigned short>;

  std::string m_name;
  std::uint32_t m_gid;
  bool m_channel_pll = false;
  bool m_att = false;
  bool m_driver_kind_one = false;
  bool m_driver_kind_two = false;
  std::vector<std::unique_ptr<CDB_ATOM_OTERM>> m_oterms;
  // Sorted by key: an atom has few inputs, so a sorted vector is the smallest store.
  std::vector<std::pair<TERM_KEY, std::unique_ptr<CDB_ATOM_ITERM>>> m_iterms;
  std::unique_ptr<asmhost::ATOM_SETTINGS> m_settings;
};
