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
#include "messages.h"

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

// A netlist atom of the design: the host's atom, built as the design is read, and what the run sets while
// it is processed.
struct DESIGN_ATOM {
  std::unique_ptr<asmhost::ATOM> node;
  int block_type = 0;

  const std::string& name() const { return node->name(); }
};

// Twelve bytes an entry: a design of 10^6 atoms lists as many entries.
struct DESIGN_GROUP_ATOM {
  std::uint32_t atom = 0;       // position in DESIGN::atoms
  std::int32_t index = -1;      // what resolve_index gives; -1: none
  std::int32_t asm_index = -1;  // the current-atom index while the atom is processed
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

// Parses and validates a whole design in one pass, building its host atoms as it goes; file names the
// design in messages.
DESIGN parse_design(const std::string& text, const std::string& file);
// Reads and parses a design file.
DESIGN load_design(const std::string& path);

// A design staged into a host: installs family, device, device data and user strings into the host; the
// atoms are the design's own, built while it was read.
class STAGED_DESIGN {
 public:
  STAGED_DESIGN(const DESIGN& design, asmhost::HOST& host);
  STAGED_DESIGN(const STAGED_DESIGN&) = delete;
  STAGED_DESIGN& operator=(const STAGED_DESIGN&) = delete;

  asmhost::ATOM* atom(std::size_t position) const { return m_design.atoms.at(position).node.get(); }

 private:
  const DESIGN& m_design;
};

}  // namespace setmap_run
