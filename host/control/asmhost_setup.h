// The stand-in's set-up of host objects: each class holds the setters of the host class it derives
// from, and reads what the host's own interface keeps to itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "asm_chip_model.h"
#include "asmdb_setting.h"
#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "asmhost_settings.h"
#include "big_time.h"
#include "cdb_atom.h"
#include "dev_device.h"

namespace asmhost {

class ASMHOST_API ATOM : public CDB_ATOM_NODE {
 public:
  ATOM(std::string name, std::uint32_t gid);

  const std::string& name() const { return m_name; }
  void set_flags(bool channel_pll, bool att, bool driver_kind_one, bool driver_kind_two);
  // An input driven by another atom, tied to VCC or ground, or left unconnected.
  void add_input(DB_INPUT_PORT_TYPE port, unsigned short index, CDB_ATOM_NODE* source);
  void add_vcc_or_gnd_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void add_unconnected_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  // A connected input whose source term is missing, or whose source has no node.
  void add_sourceless_input(DB_INPUT_PORT_TYPE port, unsigned short index);
  void add_nodeless_input(DB_INPUT_PORT_TYPE port, unsigned short index);

  void set_bits(int cga_id, const std::string& bits);
  void set_bool(int cga_id, bool value);
  void set_enum(int cga_id, int value);
  void set_int(int cga_id, int value);
  void set_time(int cga_id, const BIG_TIME& value);
  void set_uint(int cga_id, unsigned value);
  const SETTING_VALUE* find_setting(int cga_id, SETTING_KIND kind) const { return find_setting(*this, cga_id, kind); }

  // Of any atom, as the stand-in's services read it.
  static const std::string& name_of(const CDB_ATOM_NODE& atom) { return atom.m_name; }
  static const SETTING_VALUE* find_setting(const CDB_ATOM_NODE& atom, int cga_id, SETTING_KIND kind);

 private:
  void add_term(DB_INPUT_PORT_TYPE port, unsigned short index, bool connected, bool vcc_or_gnd, CDB_ATOM_OTERM* source);
  SETTING_VALUE& setting(int cga_id, SETTING_KIND kind);

  ATOM_SETTINGS m_settings;  // in place: no allocation of its own
};

// Without a log line: the fields, and the configuration index that resolve_index gives for an atom.
class ASMHOST_API ARCH_GROUP_DESC : public ASMDB_ARCH_GROUP_BASE {
 public:
  ARCH_GROUP_DESC(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
      : ASMDB_ARCH_GROUP_BASE(type, block_type) {}

  ASMDB_ARCH_GROUP_TYPE type() const { return m_type; }
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type() const { return m_block_type; }
  void set_type(ASMDB_ARCH_GROUP_TYPE type) { m_type = type; }
  // The last index set for an atom holds.
  void set_index(const CDB_ATOM_NODE* atom, long index) {
    m_indexes.emplace_back(atom, index);
    m_indexes_sorted = false;
  }
  long index_of(const CDB_ATOM_NODE* atom) const { return index_of(*this, atom); }

  // Of any descriptor.
  static ASMDB_ARCH_GROUP_BLOCK_TYPE block_type_of(const ASMDB_ARCH_GROUP_BASE& desc) { return desc.m_block_type; }
  static long index_of(const ASMDB_ARCH_GROUP_BASE& desc, const CDB_ATOM_NODE* atom);
};

class ASMHOST_API DIRT : public ASMDB_DIRT {
 public:
  // The gids of ddata id in index cache cache_id.
  void set_ddata(int cache_id, int id, std::vector<std::uint32_t> gids);
};

class ASMHOST_API DEVICE_INFO : public DEV_BASIC_INFO {
 public:
  void set_device(DEV_DEVICE_ENUM device) { m_device = device; }
  // The gids of the element kind, which exists from the first call on.
  std::vector<std::uint32_t>& element_gids(DEV_ELEMENT_ENUM kind);

  // Of any element.
  static DEV_ELEMENT_ENUM kind_of(const DEV_ELEMENT_DESC& desc) { return desc.m_kind; }
  static const std::vector<std::uint32_t>& gids_of(const DEV_ELEMENT_DESC& desc) { return desc.m_gids; }
};

class LOCATION : public DEV_LOCATION {
 public:
  const std::map<DEV_LOCATION_ENUM, int>& components() const { return m_components; }
};

class DDB : public DDB_QUERY {
 public:
  void set_location(std::uint32_t gid, DEV_LOCATION_ENUM component, int value) { m_locations[gid][component] = value; }
  // Die information is present unless turned off.
  void set_has_die_info(bool present) { m_has_die_info = present; }
  const DYGR_DIE_INFO& die_info() const { return m_die; }
  void set_subblock_name(unsigned gid, const std::string& name) { m_die.m_place.m_subblocks[gid].name = name; }
};

class ASMHOST_API CHIP_MODEL : public ASMCC_CHIP_MODEL {
 public:
  void set_block_index(std::uint32_t gid, int block_type, int index);
  void set_container(std::uint32_t gid, DEV_ELEMENT_ENUM kind, std::uint32_t container);
};

class TQ_MODEL : public ASMTQ_MODEL_BASE {
 public:
  void set_channel_index(unsigned gid, unsigned long index) { m_28nm.m_channels[gid] = index; }
};

class TIME {
 public:
  static std::int64_t picoseconds(const BIG_TIME& time) { return time.m_ps; }
  // "<n> ps", "<n> ns" or "<n> us" with a decimal count n >= 0; false for anything else.
  static bool parse(std::string_view text, BIG_TIME& out) { return BIG_TIME::parse(text, out); }
};

}  // namespace asmhost

inline bool operator==(const BIG_TIME& a, const BIG_TIME& b) {
  return asmhost::TIME::picoseconds(a) == asmhost::TIME::picoseconds(b);
}
