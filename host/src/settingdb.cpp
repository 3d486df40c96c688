// Descriptors, setting streams and index caches.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "asmdb_setting.h"
#include "asmhost_setup.h"
#include "asmhost_stage.h"

// Answers lookups on arch group descriptors and on gid lists held by cache and id, and takes in
// the writes of setting streams. The getters log their call before they answer. The three write
// functions share record, which either stores the write or hands it straight to a sink.
ASMDB_ARCH_GROUP_BASE::ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
    : m_type(type), m_block_type(block_type) {}

ASMDB_ARCH_GROUP_TYPE ASMDB_ARCH_GROUP_BASE::get_type() const {
  ASMHOST_LOG_CALL("get_type");
  return m_type;
}

ASMDB_ARCH_GROUP_BLOCK_TYPE ASMDB_ARCH_GROUP_BASE::get_block_type() const {
  ASMHOST_LOG_CALL("get_block_type");
  return m_block_type;
}

// Sorts the indexes on the first lookup and searches them from then on, so even a const descriptor
// changes here and a first lookup must not race another. Gives -1 for an atom without an index.
long asmhost::ARCH_GROUP_DESC::index_of(const ASMDB_ARCH_GROUP_BASE& desc, const CDB_ATOM_NODE* atom) {
  auto& indexes = desc.m_indexes;
  // std::less gives a total order over unrelated pointers, which the plain operator does not
  // promise.
  const auto by_atom = [](const auto& a, const auto& b) { return std::less<const CDB_ATOM_NODE*>()(a.first, b.first); };
  if (!desc.m_indexes_sorted) {
    // Of the indexes set for one atom, the last is kept.
    std::stable_sort(indexes.begin(), indexes.end(), by_atom);
    auto kept = indexes.begin();
    for (auto it = indexes.begin(); it != indexes.end(); ++it) {
      // Skips an entry when the next has the same atom. Set as (A,1), (B,5), (A,3), the stable
      // sort gives (A,1), (A,3), (B,5), and (A,3), (B,5) remain.
      if (std::next(it) != indexes.end() && !by_atom(*it, *std::next(it))) continue;
      *kept++ = *it;
    }
    indexes.erase(kept, indexes.end());
    desc.m_indexes_sorted = true;
  }
  const auto it = std::lower_bound(indexes.begin(), indexes.end(), std::make_pair(atom, 0L), by_atom);
  return it == indexes.end() || it->first != atom ? -1 : it->second;
}

// With a sink nothing is added to m_writes. The sink gets the one reused m_passing, which the next
// write overwrites, so it must copy what it wants to keep.
void ASMDB_SETTING_STREAMS::record(OP op, unsigned long index, unsigned long bit, unsigned long value,
                                   const std::string* text) {
  if (m_sink == nullptr) {
    m_writes.push_back(WRITE{op, index, bit, value, text != nullptr ? *text : std::string()});
    return;
  }
  m_passing.op = op;
  m_passing.index = index;
  m_passing.bit = bit;
  m_passing.value = value;
  if (text != nullptr) {
    m_passing.text.assign(*text);
  } else {
    // Without this, a value or bit write would carry the text of an earlier string write.
    m_passing.text.clear();
  }
  m_sink->write(m_passing);
}

void ASMDB_SETTING_STREAMS::write_value(unsigned long index, unsigned long value) {
  record(OP::VALUE, index, 0, value, nullptr);
}

void ASMDB_SETTING_STREAMS::write_bit(unsigned long index, unsigned long bit, bool value) {
  record(OP::BIT, index, bit, value ? 1ul : 0ul, nullptr);
}

void ASMDB_SETTING_STREAMS::write_string(unsigned long index, const std::string& text) {
  record(OP::STRING, index, 0, 0, &text);
}

int ASMDB_INDEX_DDATA::get_count() const {
  ASMHOST_LOG_CALL("get_count");
  return static_cast<int>(m_gids.size());
}

// With three gids, 0 to 2 are answered from the list, while -1 and 3 give 0xFFFFFFFF.
std::uint32_t ASMDB_INDEX_DDATA::get_gid(int i) const {
  ASMHOST_LOG_CALL("get_gid " + std::to_string(i));
  return i >= 0 && static_cast<std::size_t>(i) < m_gids.size() ? m_gids[static_cast<std::size_t>(i)] : 0xFFFFFFFFu;
}

const ASMDB_INDEX_DDATA* ASMDB_INDEX_CACHE::get_ddata(int id) const {
  ASMHOST_LOG_CALL("get_ddata " + std::to_string(id));
  auto it = m_ddata.find(id);
  return it == m_ddata.end() ? nullptr : &it->second;
}

void asmhost::DIRT::set_ddata(int cache_id, int id, std::vector<std::uint32_t> gids) {
  auto& ddata = m_caches[cache_id].m_ddata;
  // The old list goes first because emplace leaves an existing entry unchanged. Pointers that
  // get_ddata returned for this id end here.
  ddata.erase(id);
  ddata.emplace(id, ASMDB_INDEX_DDATA(std::move(gids)));
}

const ASMDB_INDEX_CACHE* ASMDB_DIRT::get_index_cache(int id) const {
  ASMHOST_LOG_CALL("get_index_cache " + std::to_string(id));
  auto it = m_caches.find(id);
  return it == m_caches.end() ? nullptr : &it->second;
}
