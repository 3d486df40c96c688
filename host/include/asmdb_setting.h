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

namespace asmhost {
// The stand-in's set-up of descriptors and index caches (asmhost_setup.h).
class ARCH_GROUP_DESC;
class DIRT;
}  // namespace asmhost

class ASMHOST_API ASMDB_ARCH_GROUP_BASE {
 public:
  ASMDB_ARCH_GROUP_TYPE get_type() const;
  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const;

 protected:
  ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

 private:
  friend class asmhost::ARCH_GROUP_DESC;

  ASMDB_ARCH_GROUP_TYPE m_type;
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  // The configuration index of each atom: set in any order, sorted by atom at the first look-up.
  mutable std::vector<std::pair<const CDB_ATOM_NODE*, long>> m_indexes;
  mutable bool m_indexes_sorted = true;
};

// The setting streams that models write into; the library only passes them on (asmhost_streams.h).
class ASMDB_SETTING_STREAMS;

class ASMHOST_API ASMDB_INDEX_DDATA {
 public:
  virtual ~ASMDB_INDEX_DDATA() = default;
  virtual int get_count() const;
  virtual std::uint32_t get_gid(int i) const;

 private:
  friend class asmhost::DIRT;

  explicit ASMDB_INDEX_DDATA(std::vector<std::uint32_t> gids) : m_gids(std::move(gids)) {}

  std::vector<std::uint32_t> m_gids;
};

class ASMHOST_API ASMDB_INDEX_CACHE {
 public:
  virtual ~ASMDB_INDEX_CACHE() = default;
  virtual const ASMDB_INDEX_DDATA* get_ddata(int id) const;

 private:
  friend class asmhost::DIRT;

  std::map<int, ASMDB_INDEX_DDATA> m_ddata;
};

class ASMHOST_API ASMDB_DIRT {
 public:
  virtual ~ASMDB_DIRT() = default;
  virtual const ASMDB_INDEX_CACHE* get_index_cache(int id) const;

 private:
  friend class asmhost::DIRT;

  std::map<int, ASMDB_INDEX_CACHE> m_caches;
};
