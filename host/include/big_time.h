// libbignum: time values.
#pragma once

#include <cstdint>
#include <string_view>

#include "asmhost_api.h"
#include "mem_memory.h"

// A time in picoseconds, built from texts such as "600 ps".
class ASMHOST_API BIG_TIME {
 public:
  BIG_TIME() = default;
  // flag is accepted for the host's signature; the text must be valid (see parse).
  BIG_TIME(const string& text, bool flag);
  BIG_TIME(const BIG_TIME&) = default;
  BIG_TIME& operator=(const BIG_TIME&) = default;
  ~BIG_TIME() = default;

  bool operator<(const BIG_TIME& other) const { return m_ps < other.m_ps; }
  ASMHOST_CONTROL bool operator==(const BIG_TIME& other) const { return m_ps == other.m_ps; }
  ASMHOST_CONTROL std::int64_t picoseconds() const { return m_ps; }

  // "<n> ps", "<n> ns" or "<n> us" with a decimal count n >= 0; false for anything else.
  ASMHOST_CONTROL static bool parse(std::string_view text, BIG_TIME& out) { return control_parse(text, out); }

 private:
  static bool control_parse(std::string_view text, BIG_TIME& out);

  std::int64_t m_ps = 0;
};
