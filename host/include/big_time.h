// libbignum: time values.
#pragma once

#include <cstdint>
#include <string_view>

#include "asmhost_api.h"
#include "mem_memory.h"

namespace asmhost {
// The stand-in's reading and parsing of times (asmhost_setup.h).
class TIME;
}  // namespace asmhost

// A time in picoseconds, built from texts such as "600 ps".
class ASMHOST_API BIG_TIME {
 public:
  BIG_TIME() = default;
  // flag is accepted for the host's signature; the text must be valid (see asmhost::TIME::parse).
  BIG_TIME(const string& text, bool flag);
  BIG_TIME(const BIG_TIME&) = default;
  BIG_TIME& operator=(const BIG_TIME&) = default;
  ~BIG_TIME() = default;

  bool operator<(const BIG_TIME& other) const { return m_ps < other.m_ps; }

 private:
  friend class asmhost::TIME;

  static bool parse(std::string_view text, BIG_TIME& out);

  std::int64_t m_ps = 0;
};
