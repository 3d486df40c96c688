// libsettingdb: arch-group descriptors, setting streams and index caches.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "asmhost_api.h"

typedef int ASMDB_ARCH_GROUP_TYPE;
typedef int ASMDB_ARCH_GROUP_BLOCK_TYPE;

class CDB_ATOM_NODE;

class ASMHOST_API ASMDB_ARCH_GROUP_BASE {
 public:
  ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  ASMDB_ARCH_GROUP_TYPE get_type() const;
  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const;

  // The stand-in's own, without a log line: the fields, and the configuration index that
  // resolve_index gives for an atom.
  ASMHOST_CONTROL ASMDB_ARCH_GROUP_TYPE type() const { return m_type; }
  ASMHOST_CONTROL ASMDB_ARCH_GROUP_BLOCK_TYPE block_type() const { return m_block_type; }
  ASMHOST_CONTROL void set_type(ASMDB_ARCH_GROUP_TYPE type) { m_type = type; }
  ASMHOST_CONTROL void set_index(const CDB_ATOM_NODE* atom, long index) { control_set_index(atom, index); }
  ASMHOST_CONTROL long index_of(const CDB_ATOM_NODE* atom) const { return control_index_of(atom); }

 private:
  void control_set_index(const CDB_ATOM_NODE* atom, long index);
  long control_index_of(const CDB_ATOM_NODE* atom) const;

  ASMDB_ARCH_GROUP_TYPE m_type;
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  std::map<const CDB_ATOM_NODE*, long> m_indexes;
};

// The setting streams that models write into; the library only passes them on (asmhost_streams.h).
class ASMDB_SETTING_STREAMS;

class ASMHOST_API ASMDB_INDEX_DDATA {
 public:
  explicit ASMDB_INDEX_DDATA(std::vector<std::uint32_t> gids) : m_gids(std::move(gids)) {}
  virtual ~ASMDB_INDEX_DDATA() = default;
  virtual int get_count() const;
  virtual std::uint32_t get_gid(int i) const;

 private:
  std::vector<std::uint32_t> m_gids;
};

class ASMHOST_API ASMDB_INDEX_CACHE {
 public:
  virtual ~ASMDB_INDEX_CACHE() = default;
  virtual const ASMDB_INDEX_DDATA* get_ddata(int id) const;
  ASMHOST_CONTROL void set_ddata(int id, std::vector<std::uint32_t> gids) { control_set_ddata(id, std::move(gids)); }

 private:
  void control_set_ddata(int id, std::vector<std::uint32_t> gids);

  std::map<int, ASMDB_INDEX_DDATA> m_ddata;
};

class ASMHOST_API ASMDB_DIRT {
 public:
  virtual ~ASMDB_DIRT() = default;
  virtual const ASMDB_INDEX_CACHE* get_index_cache(int id) const;
  ASMHOST_CONTROL ASMDB_INDEX_CACHE& index_cache(int id) { return m_caches[id]; }

 private:
  std::map<int, ASMDB_INDEX_CACHE> m_caches;
};
