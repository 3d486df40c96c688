// The bit patterns of the hand-written encoders: each mode value of a setting is a table row of
// segments (constant texts, fields of a user vector, fields of a user number) placed on an output of
// the mode's width, checked at compile time.
//
// An encoder has its MODE table, checked with modes_valid (and texts_span where its texts have fixed
// lengths), and a body that is one call of encode_value with a SETMAP_SITE of its own file, so that
// an unknown mode value names the encoder's file and line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "setmap.h"
#include "zel_bool_vector_sys.h"

namespace setmap_pattern {

constexpr std::uint32_t text_length(const char* text) {
  std::uint32_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

constexpr bool is_bit_text(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c != '0' && *c != '1') return false;
  }
  return true;
}

// A bit of a user value; positions at or beyond a vector's size read as 0.
inline bool user_bit(const ZEL_BOOL_VECTOR& user, std::uint32_t bit) { return bit < user.size() && user.test(bit); }
inline bool user_bit(std::uint32_t number, std::uint32_t bit) { return bit < 32 && ((number >> bit) & 1u) != 0; }

// Discards what output held: width zero bits.
inline void start_output(ZEL_BOOL_VECTOR& output, std::uint32_t width) {
  output.resize(0, false);
  output.resize(width, false);
}

// A constant text form whose last character lands on bit at.
inline void put_text(ZEL_BOOL_VECTOR& output, std::uint32_t at, const char* text) {
  const std::uint32_t length = text_length(text);
  for (std::uint32_t i = 0; i < length; ++i) output.assign_bit(at + i, text[length - 1 - i] == '1');
}

// Bits [hi:lo] of a user value onto output bits at upward, in the same order.
template <class USER>
void copy_field(ZEL_BOOL_VECTOR& output, std::uint32_t at, const USER& user, std::uint32_t hi, std::uint32_t lo) {
  for (std::uint32_t bit = lo; bit <= hi; ++bit) output.assign_bit(at + (bit - lo), user_bit(user, bit));
}

enum class SEGMENT_KIND : std::uint8_t { NONE, TEXT, FIELD, NUMBER };

// One segment of an output, placed from bit `at` upward: a constant text, bits [hi:lo] of the
// user vector `user`, or bits [hi:lo] of the user number.
struct SEGMENT {
  SEGMENT_KIND kind;
  std::uint32_t at;
  const char* text;
  std::uint32_t user;
  std::uint32_t hi;
  std::uint32_t lo;
};

constexpr SEGMENT text_at(std::uint32_t at, const char* text) { return SEGMENT{SEGMENT_KIND::TEXT, at, text, 0, 0, 0}; }
constexpr SEGMENT field_at(std::uint32_t at, std::uint32_t user, std::uint32_t hi, std::uint32_t lo) {
  return SEGMENT{SEGMENT_KIND::FIELD, at, nullptr, user, hi, lo};
}
constexpr SEGMENT number_at(std::uint32_t at, std::uint32_t hi, std::uint32_t lo) {
  return SEGMENT{SEGMENT_KIND::NUMBER, at, nullptr, 0, hi, lo};
}

// Width of a mode whose output is an exact copy of user vector 0, with that vector's own width.
constexpr std::uint32_t COPY = 0xFFFFFFFFu;
constexpr std::size_t MAX_SEGMENTS = 5;

// The output of one mode value: width zero bits with its segments placed on them, or a copy.
struct MODE {
  int value;
  std::uint32_t width;
  SEGMENT segments[MAX_SEGMENTS];
};

// The user values that segments read: up to five vectors, or one number.
constexpr std::size_t MAX_USER_VECTORS = 5;
struct INPUTS {
  const ZEL_BOOL_VECTOR* vectors[MAX_USER_VECTORS];
  std::uint32_t number;
};

inline INPUTS vectors_in(const ZEL_BOOL_VECTOR& a) { return INPUTS{{&a}, 0}; }
inline INPUTS vectors_in(const ZEL_BOOL_VECTOR& a, const ZEL_BOOL_VECTOR& b) { return INPUTS{{&a, &b}, 0}; }
inline INPUTS vectors_in(const ZEL_BOOL_VECTOR& a, const ZEL_BOOL_VECTOR& b, const ZEL_BOOL_VECTOR& c,
                         const ZEL_BOOL_VECTOR& d, const ZEL_BOOL_VECTOR& e) {
  return INPUTS{{&a, &b, &c, &d, &e}, 0};
}
inline INPUTS number_in(std::uint32_t number) { return INPUTS{{}, number}; }

template <std::size_t N>
const MODE* find_mode(const MODE (&modes)[N], int value) {
  for (const MODE& mode : modes) {
    if (mode.value == value) return &mode;
  }
  return nullptr;
}

inline void encode_mode(const MODE& mode, const INPUTS& inputs, ZEL_BOOL_VECTOR& output) {
  if (mode.width == COPY) {
    output = *inputs.vectors[0];
    return;
  }
  start_output(output, mode.width);
  for (const SEGMENT& segment : mode.segments) {
    switch (segment.kind) {
      case SEGMENT_KIND::NONE:
        break;
      case SEGMENT_KIND::TEXT:
        put_text(output, segment.at, segment.text);
        break;
      case SEGMENT_KIND::FIELD:
        copy_field(output, segment.at, *inputs.vectors[segment.user], segment.hi, segment.lo);
        break;
      case SEGMENT_KIND::NUMBER:
        copy_field(output, segment.at, inputs.number, segment.hi, segment.lo);
        break;
    }
  }
}

// Values that no table of modes can hold; true when it has filled output.
using OTHER_MODES = bool (*)(int value, const INPUTS& inputs, ZEL_BOOL_VECTOR& output);

// An encoder's body: the internal error unknown at site when no mode lists value, otherwise output
// for the mode of value. other, when given, is asked first.
template <std::size_t N>
void encode_value(const SETMAP_SITE& site, const char* unknown, const MODE (&modes)[N], int value, const INPUTS& inputs,
                  ZEL_BOOL_VECTOR& output, OTHER_MODES other = nullptr) {
  if (other != nullptr && other(value, inputs, output)) return;
  const MODE* mode = find_mode(modes, value);
  if (mode == nullptr) setmap_report(site, unknown);
  encode_mode(*mode, inputs, output);
}

// Compile-time checks of a mode table: distinct values, bit texts, every segment inside the width
// and reading a user value that the encoder has.
constexpr bool segment_fits(const SEGMENT& segment, std::uint32_t width, std::uint32_t vector_count) {
  switch (segment.kind) {
    case SEGMENT_KIND::NONE:
      return true;
    case SEGMENT_KIND::TEXT:
      return is_bit_text(segment.text) && segment.at + text_length(segment.text) <= width;
    case SEGMENT_KIND::FIELD:
      return segment.user < vector_count && segment.lo <= segment.hi && segment.at + (segment.hi - segment.lo) < width;
    case SEGMENT_KIND::NUMBER:
      return segment.lo <= segment.hi && segment.hi < 32 && segment.at + (segment.hi - segment.lo) < width;
  }
  return false;
}

template <std::size_t N>
constexpr bool modes_valid(const MODE (&modes)[N], std::uint32_t vector_count) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (modes[j].value == modes[i].value) return false;
    }
    for (const SEGMENT& segment : modes[i].segments) {
      if (modes[i].width == COPY ? segment.kind != SEGMENT_KIND::NONE || vector_count == 0
                                 : !segment_fits(segment, modes[i].width, vector_count)) {
        return false;
      }
    }
  }
  return true;
}

// Every text placed at bit `at` is exactly `length` characters long.
template <std::size_t N>
constexpr bool texts_span(const MODE (&modes)[N], std::uint32_t at, std::uint32_t length) {
  for (const MODE& mode : modes) {
    for (const SEGMENT& segment : mode.segments) {
      if (segment.kind == SEGMENT_KIND::TEXT && segment.at == at && text_length(segment.text) != length) return false;
    }
  }
  return true;
}

}  // namespace setmap_pattern
