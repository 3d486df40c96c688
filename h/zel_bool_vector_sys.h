// ZEL_BOOL_VECTOR: a growable vector of bits in 32-bit words, shared with the host's setting reader.
// Bit i is bit i % 32 of word i / 32; every stored bit at or beyond the size is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mem_memory.h"
#include "msg_message.h"
#include "setmap_memory.h"

inline constexpr char ZEL_BOOL_VECTOR_FILE[] = "h/zel_bool_vector_sys.h";
inline constexpr MEM_TRACKER_THUNK ZEL_BOOL_VECTOR_TRACKER = {"ZEL_BOOL_VECTOR words", sizeof(std::uint32_t), __LINE__,
                                                              SETMAP_MODULE_NAME};

class ZEL_BOOL_VECTOR {
 public:
  // One bit of a vector.
  class reference {
   public:
    reference(ZEL_BOOL_VECTOR* vector, std::uint32_t bit) : m_vector(vector), m_bit(bit) {}
    reference(const reference&) = default;
    operator bool() const { return m_vector->test(m_bit); }
    reference& operator=(bool value) {
      m_vector->assign_bit(m_bit, value);
      return *this;
    }
    reference& operator=(const reference& other) { return *this = static_cast<bool>(other); }

   private:
    ZEL_BOOL_VECTOR* m_vector;
    std::uint32_t m_bit;
  };

  ZEL_BOOL_VECTOR() noexcept = default;
  ZEL_BOOL_VECTOR(const ZEL_BOOL_VECTOR& other) { *this = other; }
  ~ZEL_BOOL_VECTOR() { release(); }

  std::uint32_t size() const { return m_size; }
  std::uint32_t capacity() const { return m_capacity; }
  const std::uint32_t* words() const { return m_words; }

  // Room for n bits; the size is unchanged.
  void reserve(std::uint32_t n) {
    if (n <= 32ull * m_capacity) return;
    const std::uint32_t count = word_count(n);
    auto* words = static_cast<std::uint32_t*>(mem_new_array_wrapper(std::size_t{count} * sizeof(std::uint32_t),
                                                                    &ZEL_BOOL_VECTOR_TRACKER, ZEL_BOOL_VECTOR_FILE));
    if (words == nullptr) report(__LINE__, "words != NULL");
    for (std::uint32_t i = 0; i < count; ++i) words[i] = i < m_capacity ? m_words[i] : 0u;
    if (m_words != nullptr) setmap_mem_delete_array(m_words);
    m_words = words;
    m_capacity = count;
  }

  // Sets the size to n; bits added by growth take value.
  void resize(std::uint32_t n, bool value) {
    if (n < m_size) {
      if (n == 0) {
        reset();
      } else {
        clear_range(n, m_size - 1);
      }
    }
    reserve(n);
    const std::uint32_t old_size = m_size;
    m_size = n;
    if (value && n > old_size) fill_range(old_size, n - 1, true);
  }

  // Every bit in use becomes 1.
  void set() {
    const std::uint32_t used = word_count(m_size);
    for (std::uint32_t i = 0; i < used; ++i) m_words[i] = ~0u;
    if (m_size % 32 != 0) m_words[used - 1] &= low_mask(m_size % 32);
  }

  // Every bit in use becomes 0.
  void reset() {
    const std::uint32_t used = word_count(m_size);
    for (std::uint32_t i = 0; i < used; ++i) m_words[i] = 0;
  }

  // Bits from..to, both included, become value.
  void set_range(std::uint32_t from, std::uint32_t to, bool value) {
    if (from > to || to >= m_size) report(__LINE__, "from <= to && to < size");
    if (from == 0 && to == m_size - 1) {
      if (value) {
        set();
      } else {
        reset();
      }
      return;
    }
    fill_range(from, to, value);
  }

  bool test(std::uint32_t bit) const {
    check_bit(bit);
    return (m_words[bit / 32] >> (bit % 32)) & 1u;
  }
  void set_bit(std::uint32_t bit) {
    check_bit(bit);
    m_words[bit / 32] |= 1u << (bit % 32);
  }
  void clear_bit(std::uint32_t bit) {
    check_bit(bit);
    m_words[bit / 32] &= ~(1u << (bit % 32));
  }
  void assign_bit(std::uint32_t bit, bool value) {
    if (value) {
      set_bit(bit);
    } else {
      clear_bit(bit);
    }
  }
  bool operator[](std::uint32_t bit) const { return test(bit); }
  reference operator[](std::uint32_t bit) { return reference(this, bit); }

  // The longest text a vector takes: its size is a 32-bit count that the writer reads as signed.
  static constexpr std::size_t MAX_TEXT_LENGTH = 0x7FFFFFFF;

  // Replaces the contents with a text form: the first character is the most significant bit.
  // The length is taken in size_t (an int length would wrap past 2^31 characters); a longer text
  // than MAX_TEXT_LENGTH is an internal error and leaves the vector as it was.
  ZEL_BOOL_VECTOR& operator=(const char* text) {
    if (text == nullptr) report(__LINE__, "bit_str != 0");
    const std::size_t length = std::strlen(text);
    if (length > MAX_TEXT_LENGTH) report(__LINE__, "strlen(bit_str) <= 0x7FFFFFFF");
    release();
    reserve(static_cast<std::uint32_t>(length));
    for (std::size_t i = length; i-- > 0;) {
      const char c = text[i];
      if (c != '0' && c != '1') report(__LINE__, "Invalid character seen in ZEL_BOOL_VECTOR::operator =");
      const std::uint32_t bit = m_size++;
      if (c == '1') m_words[bit / 32] |= 1u << (bit % 32);
    }
    return *this;
  }

  ZEL_BOOL_VECTOR& operator=(const ZEL_BOOL_VECTOR& other) {
    if (this == &other) return *this;
    resize(other.m_size, false);
    const std::uint32_t used = word_count(m_size);
    for (std::uint32_t i = 0; i < used; ++i) m_words[i] = other.m_words[i];
    return *this;
  }

  // The text form; empty for an empty vector.
  SETMAP_STRING to_string() const {
    SETMAP_STRING text(m_size, '0');
    for (std::uint32_t i = 0; i < m_size; ++i) {
      if ((m_words[i / 32] >> (i % 32)) & 1u) text[m_size - 1 - i] = '1';
    }
    return text;
  }

 private:
  static std::uint32_t word_count(std::uint32_t bits) { return static_cast<std::uint32_t>((bits + 31ull) / 32); }
  // The bits below position n of a word (n from 1 to 32).
  static std::uint32_t low_mask(std::uint32_t n) { return n >= 32 ? ~0u : (1u << n) - 1u; }

  [[noreturn]] static void report(int line, const char* text) {
    MSG_INTERNAL_ERROR::report(text, SETMAP_MODULE_NAME, ZEL_BOOL_VECTOR_FILE, line);
  }
  void check_bit(std::uint32_t bit) const {
    if (bit >= m_size) report(__LINE__, "bit < size");
  }

  void release() noexcept {
    if (m_words != nullptr) setmap_mem_delete_array(m_words);
    m_words = nullptr;
    m_size = 0;
    m_capacity = 0;
  }

  void clear_range(std::uint32_t from, std::uint32_t to) { fill_range(from, to, false); }

  // from <= to < 32 * capacity.
  void fill_range(std::uint32_t from, std::uint32_t to, bool value) {
    const std::uint32_t first = from / 32;
    const std::uint32_t last = to / 32;
    for (std::uint32_t w = first; w <= last; ++w) {
      const std::uint32_t lo = w == first ? from % 32 : 0;
      const std::uint32_t hi = w == last ? to % 32 : 31;
      const std::uint32_t mask = low_mask(hi + 1) & ~low_mask(lo);
      if (value) {
        m_words[w] |= mask;
      } else {
        m_words[w] &= ~mask;
      }
    }
  }

  std::uint32_t* m_words = nullptr;
  std::uint32_t m_size = 0;
  std::uint32_t m_capacity = 0;
};
