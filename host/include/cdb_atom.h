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

namespace asmhost {
// The stand-in's set-up of an atom (asmhost_setup.h), which keeps its settings store.
class ATOM;
}  // namespace asmhost

class ASMHOST_API CDB_ATOM_OTERM {
 public:
  CDB_ATOM_NODE* get_my_node() const { return m_node; }

 private:
  friend class asmhost::ATOM;

  explicit CDB_ATOM_OTERM(CDB_ATOM_NODE* node) : m_node(node) {}

  CDB_ATOM_NODE* m_node;
};

class ASMHOST_API CDB_ATOM_ITERM {
 public:
  bool is_connected() const { return m_connected; }
  bool is_vcc_or_gnd() const { return m_vcc_or_gnd; }
  CDB_ATOM_OTERM* get_source() const { return m_source; }

 private:
  friend class asmhost::ATOM;

  CDB_ATOM_ITERM(bool connected, bool vcc_or_gnd, CDB_ATOM_OTERM* source)
      : m_connected(connected), m_vcc_or_gnd(vcc_or_gnd), m_source(source) {}

  bool m_connected;
  bool m_vcc_or_gnd;
  CDB_ATOM_OTERM* m_source;
};

class ASMHOST_API CDB_ATOM_NODE {
 public:
  virtual ~CDB_ATOM_NODE();
  CDB_ATOM_NODE(const CDB_ATOM_NODE&) = delete;
  CDB_ATOM_NODE& operator=(const CDB_ATOM_NODE&) = delete;

  std::uint32_t get_location_index() const { return m_gid; }
  const CDB_ATOM_ITERM* get_input_term_by_type(DB_INPUT_PORT_TYPE port, unsigned short index) const;

  virtual bool is_channel_pll_atom() const { return m_channel_pll; }
  virtual bool is_driver_kind_two() const { return m_driver_kind_two; }
  virtual bool is_driver_kind_one() const { return m_driver_kind_one; }
  virtual bool is_att_atom() const { return m_att; }

 protected:
  CDB_ATOM_NODE(std::string name, std::uint32_t gid);

 private:
  friend class asmhost::ATOM;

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
};
