// Design files of the run tool: loading, validation, and staging into a host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "asmhost_stage.h"
#include "big_time.h"
#include "cdb_atom.h"

namespace setmap_run {

// A design that cannot be run; the text names the file and the place of the fault.
class DESIGN_ERROR : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DESIGN_ENUM_NAME {
  std::string enumeration;
  int value = 0;
  std::string name;
};

// Driven by an atom, tied to VCC or ground, not connected, connected without a source term, or a source
// term without a driving atom.
enum class INPUT_KIND { SOURCE, VCC_OR_GND, UNCONNECTED, SOURCELESS, NODELESS };

struct DESIGN_INPUT {
  int port = 0;
  unsigned short index = 0;
  INPUT_KIND kind = INPUT_KIND::UNCONNECTED;
  std::size_t source = 0;  // SOURCE: position of the driving atom in DESIGN::atoms
};

struct DESIGN_SETTING {
  int cga_id = 0;
  asmhost::SETTING_KIND kind = asmhost::SETTING_KIND::BOOL;
  std::string bits;      // BITVEC
  bool flag = false;     // BOOL
  long long number = 0;  // ENUM, INT, UINT
  BIG_TIME time;         // TIME
};

struct DESIGN_ATOM {
  std::string name;
  std::uint32_t gid = 0;
  int block_type = 0;
  bool channel_pll = false;
  bool att = false;
  bool driver_kind_one = false;
  bool driver_kind_two = false;
  std::vector<DESIGN_INPUT> inputs;
  std::vector<DESIGN_SETTING> settings;
};

struct DESIGN_GROUP_ATOM {
  std::size_t atom = 0;  // position in DESIGN::atoms
  long index = -1;       // what resolve_index gives; -1: none
  long asm_index = -1;   // the current-atom index while the atom is processed
};

struct DESIGN_ARCH_GROUP {
  int type = 0;
  int block_type = 0;
  std::vector<DESIGN_GROUP_ATOM> atoms;
};

struct DESIGN_DEVICE_DB {
  struct ELEMENTS {
    int kind;
    std::vector<std::uint32_t> gids;
  };
  struct LOCATION {
    std::uint32_t gid;
    int component;
    int value;
  };
  struct SUBBLOCK {
    std::uint32_t gid;
    std::string name;
  };
  struct CONTAINER {
    std::uint32_t gid;
    int kind;
    std::uint32_t container;
  };
  struct BLOCK_INDEX {
    std::uint32_t gid;
    int block_type;
    int index;
  };
  struct CHANNEL {
    std::uint32_t gid;
    std::uint32_t index;
  };
  struct DDATA {
    int cache;
    int ddata;
    std::vector<std::uint32_t> gids;
  };

  std::vector<ELEMENTS> elements;
  std::vector<LOCATION> locations;
  bool die_info = true;
  std::vector<SUBBLOCK> subblock_names;
  std::vector<CONTAINER> containers;
  std::vector<BLOCK_INDEX> block_indexes;
  std::vector<CHANNEL> channel_indexes;
  std::vector<DDATA> index_caches;
  bool index_cache_owner = true;  // false: the host has no index-cache service (s_dirt null)
};

struct DESIGN {
  std::string file;  // the file's name as messages show it
  int family = 8;
  int device = 0;
  std::vector<DESIGN_ENUM_NAME> enum_names;
  DESIGN_DEVICE_DB device_db;
  std::vector<DESIGN_ATOM> atoms;
  std::vector<DESIGN_ARCH_GROUP> arch_groups;
};

// Parses and validates a whole design in one pass; file names the design in messages.
DESIGN parse_design(const std::string& text, const std::string& file);
// Reads and parses a design file.
DESIGN load_design(const std::string& path);

// A file name as messages show it: control characters escaped, so that a message stays on one line.
std::string shown_file_name(const std::string& file);

// The place of an arch group or one of its atoms in pointer style, such as "arch_groups[1].atoms[0]".
std::string arch_group_place(std::size_t group);
std::string group_atom_place(std::size_t group, std::size_t atom);

// A design's host objects: installs family, device, device data and user strings into a host,
// and owns the atoms for as long as the run lasts.
class STAGED_DESIGN {
 public:
  STAGED_DESIGN(const DESIGN& design, asmhost::HOST& host);
  STAGED_DESIGN(const STAGED_DESIGN&) = delete;
  STAGED_DESIGN& operator=(const STAGED_DESIGN&) = delete;

  CDB_ATOM_NODE* atom(std::size_t position) const { return m_atoms.at(position).get(); }

 private:
  std::vector<std::unique_ptr<CDB_ATOM_NODE>> m_atoms;
};

}  // namespace setmap_run
