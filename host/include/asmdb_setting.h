// libsettingdb: arch-group descriptors, setting streams and index caches.
#pragma once

#include <cstdint>
#include <map>
#include <string>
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
  ASMDB_ARCH_GROUP_TYPE type() const { return m_type; }
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type() const { return m_block_type; }
  void set_type(ASMDB_ARCH_GROUP_TYPE type) { m_type = type; }
  void set_index(const CDB_ATOM_NODE* atom, long index);
  long index_of(const CDB_ATOM_NODE* atom) const;

 private:
  ASMDB_ARCH_GROUP_TYPE m_type;
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  std::map<const CDB_ATOM_NODE*, long> m_indexes;
};

// Records every write in order, or hands each one to a sink as it is made and keeps none.
class ASMHOST_API ASMDB_SETTING_STREAMS {
 public:
  enum class OP { VALUE, BIT, STRING };
  struct WRITE {
    OP op;
    unsigned long index;
    unsigned long bit;    // BIT only
    unsigned long value;  // VALUE: the value; BIT: 0 or 1
    std::string text;     // STRING only
  };

  // Receives the writes of streams made with it; the write is valid for the call only.
  class WRITE_SINK {
   public:
    virtual void write(const WRITE& write) = 0;

   protected:
    ~WRITE_SINK() = default;
  };

  ASMDB_SETTING_STREAMS() = default;
  explicit ASMDB_SETTING_STREAMS(WRITE_SINK* sink) : m_sink(sink) {}

  void write_value(unsigned long index, unsigned long value);
  void write_bit(unsigned long index, unsigned long bit, bool value);
  void write_string(unsigned long index, const std::string& text);

  // The writes recorded so far; always empty with a sink.
  const std::vector<WRITE>& writes() const { return m_writes; }
  void clear() { m_writes.clear(); }

 private:
  void record(OP op, unsigned long index, unsigned long bit, unsigned long value, const std::string* text);

  std::vector<WRITE> m_writes;
  WRITE_SINK* m_sink = nullptr;
  WRITE m_passing{OP::VALUE, 0, 0, 0, std::string()};  // reused for each write handed to the sink
};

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
  void set_ddata(int id, std::vector<std::uint32_t> gids);

 private:
  std::map<int, ASMDB_INDEX_DDATA> m_ddata;
};

class ASMHOST_API ASMDB_DIRT {
 public:
  virtual ~ASMDB_DIRT() = default;
  virtual const ASMDB_INDEX_CACHE* get_index_cache(int id) const;
  ASMDB_INDEX_CACHE& index_cache(int id) { return m_caches[id]; }

 private:
  std::map<int, ASMDB_INDEX_CACHE> m_caches;
};
