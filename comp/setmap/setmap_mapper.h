// SETMAP_MAPPER<K,V>: fills an ordered map of a model's constructor in one chained expression,
// one call per row.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "setmap_memory.h"

// Key orders of the maps: std::less, that is numeric for int, unsigned and the netlist
// enumerations, BIG_TIME::operator< for times, and byte-wise for SETMAP_STRING (its
// char_traits<char> compares characters as unsigned char).
template <class K, class V, class COMPARE = std::less<K>>
class SETMAP_MAPPER {
 public:
  using MAP = SETMAP_MAP<K, V, COMPARE>;

  explicit SETMAP_MAPPER(MAP* map) : m_map(map) {}
  virtual ~SETMAP_MAPPER() {}

  // Sets map[key] = value, adding the entry or replacing its value; returns the filler for the next row.
  SETMAP_MAPPER& operator()(K key, V value) {
    m_map->insert_or_assign(std::move(key), std::move(value));
    return *this;
  }

  // A filler lives on the stack for the span of one table.
  static void* operator new(std::size_t) = delete;
  static void* operator new[](std::size_t) = delete;

 private:
  MAP* m_map;
};
