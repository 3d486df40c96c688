// The design reader's look-ups, each linear in the file: keys given so far, atoms by name, the atoms of an
// arch group.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "design.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace setmap_run::reader {

constexpr std::size_t NOT_FOUND = std::numeric_limits<std::size_t>::max();

// The keys given so far: a short list scanned while small, a hash set beyond.
template <class K>
class SEEN {
 public:
  // Records key; false if it was given before.
  bool insert(const K& key) {
    if (m_many == nullptr) {
      if (std::find(m_few.begin(), m_few.end(), key) != m_few.end()) return false;
      if (m_few.size() < FEW) {
        m_few.push_back(key);
        return true;
      }
      m_many = std::make_unique<std::unordered_set<K>>(std::make_move_iterator(m_few.begin()),
                                                       std::make_move_iterator(m_few.end()));
      m_few.clear();
    }
    return m_many->insert(key).second;
  }

  void clear() {
    m_few.clear();
    m_many.reset();
  }

 private:
  static constexpr std::size_t FEW = 16;
  std::vector<K> m_few;
  std::unique_ptr<std::unordered_set<K>> m_many;
};

// Storage for a table that look-ups reach anywhere in. On Linux a table of huge pages or more asks for them,
// so that a look-up in a large design's table does not also miss the address cache; the system may refuse.
template <class T>
struct TABLE_ALLOCATOR {
  using value_type = T;

  TABLE_ALLOCATOR() = default;
  template <class U>
  TABLE_ALLOCATOR(const TABLE_ALLOCATOR<U>& /*other*/)
  noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
#ifdef __linux__
    if (bytes >= HUGE_PAGE) {
      void* const storage = ::operator new (bytes, std::align_val_t{HUGE_PAGE});
      ::madvise(storage, bytes, MADV_HUGEPAGE);  // before the table is first written
      return static_cast<T*>(storage);
    }
#endif
    return static_cast<T*>(::operator new(bytes));
  }

  void deallocate(T* storage, std::size_t n) noexcept {
#ifdef __linux__
    if (n * sizeof(T) >= HUGE_PAGE) {
      ::operator delete (storage, std::align_val_t{HUGE_PAGE});
      return;
    }
#endif
    (void)n;
    ::operator delete(storage);
  }

  template <class U>
  bool operator==(const TABLE_ALLOCATOR<U>& /*other*/) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const TABLE_ALLOCATOR<U>& /*other*/) const noexcept {
    return false;
  }

 private:
  static constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
};

// The atoms by name: an open-addressing table of name hashes and positions in the design's atoms, so that a
// look-up touches one slot and one atom, and the table allocates only when it doubles.
class ATOM_NAMES {
 public:
  explicit ATOM_NAMES(const std::vector<DESIGN_ATOM>& atoms) : m_atoms(atoms) {}
  ATOM_NAMES(const ATOM_NAMES&) = delete;
  ATOM_NAMES& operator=(const ATOM_NAMES&) = delete;

  static std::uint32_t hash_of(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
  }

  // Asks for the slot of a hash ahead of its look-up, so that the parser's work meanwhile hides the wait.
  void prefetch(std::uint32_t hash) const {
#if defined(__GNUC__)
    if (!m_slots.empty()) __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
#else
    (void)hash;
#endif
  }

  // Adds the atom at position under its name (of that hash), which no earlier atom has.
  void add(std::size_t position, std::uint32_t hash) {
    if (2 * (m_count + 1) > m_slots.size()) grow();
    m_slots[slot_of(m_atoms[position].name(), hash)] = SLOT{hash, static_cast<std::uint32_t>(position)};
    ++m_count;
  }

  // The position of the atom of that name, or NOT_FOUND.
  std::size_t find(std::string_view name) const { return find(name, hash_of(name)); }
  std::size_t find(std::string_view name, std::uint32_t hash) const {
    if (m_slots.empty()) return NOT_FOUND;
    const std::uint32_t position = m_slots[slot_of(name, hash)].position;
    return position == EMPTY ? NOT_FOUND : position;
  }

 private:
  // Eight bytes a slot: a design has fewer than 2^32 - 1 atoms (each takes more than one byte of the file).
  static constexpr std::uint32_t EMPTY = std::numeric_limits<std::uint32_t>::max();
  struct SLOT {
    std::uint32_t hash = 0;
    std::uint32_t position = EMPTY;
  };

  // The slot that holds the name, or the empty slot where it would go.
  std::size_t slot_of(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const SLOT& slot = m_slots[i];
      if (slot.position == EMPTY || (slot.hash == hash && m_atoms[slot.position].name() == name)) return i;
    }
  }

  void grow() {
    SLOTS old(m_slots.empty() ? 64 : 2 * m_slots.size());
    old.swap(m_slots);  // m_slots is now the larger, empty table
    const std::size_t mask = m_slots.size() - 1;
    for (const SLOT& slot : old) {
      if (slot.position == EMPTY) continue;
      std::size_t i = slot.hash & mask;
      while (m_slots[i].position != EMPTY) i = (i + 1) & mask;
      m_slots[i] = slot;
    }
  }

  using SLOTS = std::vector<SLOT, TABLE_ALLOCATOR<SLOT>>;

  const std::vector<DESIGN_ATOM>& m_atoms;
  SLOTS m_slots;  // a power of two, at most half full
  std::size_t m_count = 0;
};

// The atoms listed so far in the arch group being read, each with its first entry there: a small
// open-addressing table that stays in the cache, emptied slot by slot when the next arch group begins.
class GROUP_LISTINGS {
 public:
  // The first entry of the atom in the group; entry itself when this is the first.
  std::uint32_t first_entry(std::size_t group, std::uint32_t atom, std::uint32_t entry) {
    if (group != m_group) {
      for (const std::size_t i : m_used) m_slots[i] = SLOT{};
      m_used.clear();
      m_group = group;
    }
    if (2 * (m_used.size() + 1) > m_slots.size()) grow();
    const std::size_t i = slot_of(atom);
    if (m_slots[i].atom == atom) return m_slots[i].entry;
    m_slots[i] = SLOT{atom, entry};
    m_used.push_back(i);
    return entry;
  }

 private:
  static constexpr std::uint32_t EMPTY = std::numeric_limits<std::uint32_t>::max();
  struct SLOT {
    std::uint32_t atom = EMPTY;
    std::uint32_t entry = 0;
  };

  std::size_t slot_of(std::uint32_t atom) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = (std::size_t{atom} * 2654435761u) & mask;
    while (m_slots[i].atom != EMPTY && m_slots[i].atom != atom) i = (i + 1) & mask;
    return i;
  }

  void grow() {
    std::vector<SLOT> old(m_slots.empty() ? 64 : 2 * m_slots.size());
    old.swap(m_slots);
    std::vector<std::size_t> used;
    used.swap(m_used);
    for (const std::size_t i : used) {
      const std::size_t j = slot_of(old[i].atom);
      m_slots[j] = old[i];
      m_used.push_back(j);
    }
  }

  std::vector<SLOT> m_slots;        // a power of two, at most half full
  std::vector<std::size_t> m_used;  // the slots in use
  std::size_t m_group = std::numeric_limits<std::size_t>::max();
};

}  // namespace setmap_run::reader
