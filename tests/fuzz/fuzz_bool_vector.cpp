// ZEL_BOOL_VECTOR under libFuzzer: the input is a program of operations on two vectors, each
// checked against a std::vector<bool> model after every step. An internal error is expected
// exactly where the model says the call is invalid; then the vectors are dropped and must leave
// no tracked storage behind. Any disagreement aborts, which libFuzzer reports as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "asmhost_memory.h"
#include "asmhost_message.h"
#include "mem_memory.h"
#include "msg_message.h"
#include "setmap_memory.h"
#include "zel_bool_vector_sys.h"

// The vector's texts are the library's strings: counted as the library counts them.
MEM_STL_MODULE_TRACKER("SETMAP_STL_ALLOCATOR", SETMAP_MODULE_NAME);

namespace {

#define CHECK(condition)                                                                      \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "fuzz_bool_vector: %s failed at line %d\n", #condition, __LINE__); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)

constexpr std::uint32_t MAX_BITS = 700;

// Reads the program's bytes; past the end it gives zeros.
class INPUT {
 public:
  INPUT(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool done() const { return m_at >= m_size; }
  std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  std::uint32_t below(std::uint32_t n) {
    const std::uint32_t value = static_cast<std::uint32_t>(byte()) << 8 | byte();
    return n == 0 ? 0 : value % n;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

using MODEL = std::vector<bool>;

long live_storage() { return asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations; }

// The vector agrees with its model: size, bits, zeros beyond the size, room for the size.
void check_same(const ZEL_BOOL_VECTOR& vector, const MODEL& model) {
  CHECK(vector.size() == model.size());
  CHECK(std::uint64_t{vector.capacity()} * 32 >= vector.size());
  CHECK((vector.capacity() == 0) == (vector.words() == nullptr));
  for (std::uint32_t i = 0; i < vector.size(); ++i) CHECK(vector.test(i) == model[i]);
  for (std::uint32_t i = vector.size(); i < vector.capacity() * 32; ++i) {
    CHECK(((vector.words()[i / 32] >> (i % 32)) & 1u) == 0);
  }
}

std::string text_of(const MODEL& model) {
  std::string text;
  for (std::size_t i = model.size(); i-- > 0;) text += model[i] ? '1' : '0';
  return text;
}

// One operation on vector a (with b as the other operand). Before the call it sets invalid when
// the call must report an internal error; the caller checks that it did, and only then.
void step(INPUT& in, ZEL_BOOL_VECTOR& a, MODEL& ma, ZEL_BOOL_VECTOR& b, MODEL& mb, bool& invalid) {
  const std::uint32_t size = static_cast<std::uint32_t>(ma.size());
  switch (in.byte() % 12) {
    case 0: {  // text assignment; a byte of 0xF0 or more puts in a character other than 0 and 1
      const std::uint32_t length = in.below(MAX_BITS);
      std::string text;
      bool valid = true;
      for (std::uint32_t i = 0; i < length; ++i) {
        const std::uint8_t c = in.byte();
        text += c >= 0xF0 ? static_cast<char>(c - 0xF0 + '2') : static_cast<char>('0' + (c & 1));
        valid = valid && c < 0xF0;
      }
      invalid = !valid;
      a = text.c_str();
      ma.clear();
      for (std::size_t i = text.size(); i-- > 0;) ma.push_back(text[i] == '1');
      CHECK(a.to_string().c_str() == text);
      return;
    }
    case 1: {
      const std::uint32_t n = in.below(MAX_BITS);
      const bool value = (in.byte() & 1) != 0;
      a.resize(n, value);
      ma.resize(n, value);
      return;
    }
    case 2:
      a.set();
      ma.assign(ma.size(), true);
      return;
    case 3:
      a.reset();
      ma.assign(ma.size(), false);
      return;
    case 4: {  // a range, valid or not
      const std::uint32_t from = in.below(size + 2);
      const std::uint32_t to = in.below(size + 2);
      const bool value = (in.byte() & 1) != 0;
      invalid = from > to || to >= size;
      a.set_range(from, to, value);
      for (std::uint32_t i = from; i <= to; ++i) ma[i] = value;
      return;
    }
    case 5: {  // one bit through the proxy, in range or not
      const std::uint32_t bit = in.below(size + 2);
      const bool value = (in.byte() & 1) != 0;
      invalid = bit >= size;
      a[bit] = value;
      ma[bit] = value;
      return;
    }
    case 6: {  // a bit of b copied into a through the proxies
      const std::uint32_t to = in.below(size + 1);
      const std::uint32_t from = in.below(static_cast<std::uint32_t>(mb.size()) + 1);
      invalid = to >= size || from >= mb.size();
      a[to] = b[from];
      ma[to] = mb[from];
      return;
    }
    case 7:
      a = b;
      ma = mb;
      return;
    case 8: {
      const ZEL_BOOL_VECTOR& same = a;
      a = same;
      return;
    }
    case 9: {  // room only: the size and bits stay
      const std::uint32_t before = a.capacity();
      const std::uint32_t n = in.below(MAX_BITS);
      a.reserve(n);
      CHECK(std::uint64_t{a.capacity()} * 32 >= n);
      CHECK(a.capacity() >= before);
      return;
    }
    case 10: {
      const ZEL_BOOL_VECTOR copy(a);
      check_same(copy, ma);
      CHECK(copy.to_string() == a.to_string());
      return;
    }
    default: {  // the next allocation fails: an operation that allocates reports it
      asmhost::mem_fail_nth(1);
      const std::uint32_t n = in.below(MAX_BITS);
      invalid = (n + 31) / 32 > a.capacity();  // it allocates
      a.resize(n, true);
      asmhost::mem_fail_reset();
      ma.resize(n, true);
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  asmhost::mem_fail_reset();
  const long live_before = live_storage();
  INPUT in(data, size);
  {
    auto a = std::make_unique<ZEL_BOOL_VECTOR>();
    auto b = std::make_unique<ZEL_BOOL_VECTOR>();
    MODEL ma;
    MODEL mb;
    for (int steps = 0; !in.done() && steps < 64; ++steps) {
      const bool on_b = (in.byte() & 1) != 0;
      ZEL_BOOL_VECTOR& target = on_b ? *b : *a;
      MODEL& model = on_b ? mb : ma;
      bool invalid = false;
      bool reported = false;
      try {
        step(in, target, model, on_b ? *a : *b, on_b ? ma : mb, invalid);
      } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        reported = true;
        CHECK(error.module() == "SETMAP");
        CHECK(error.file() == "h/zel_bool_vector_sys.h");
      }
      asmhost::mem_fail_reset();
      CHECK(reported == invalid);
      if (reported) {
        // The host ends its run at an internal error: the vector is only destroyed.
        (on_b ? b : a) = std::make_unique<ZEL_BOOL_VECTOR>();
        model.clear();
      }
      check_same(*a, ma);
      check_same(*b, mb);
      CHECK(text_of(ma) == a->to_string().c_str());
      const long owned = (a->words() != nullptr ? 1 : 0) + (b->words() != nullptr ? 1 : 0);
      CHECK(live_storage() == live_before + owned);
    }
  }
  CHECK(live_storage() == live_before);
  return 0;
}
