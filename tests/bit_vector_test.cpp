// ZEL_BOOL_VECTOR: storage layout, growth and shrinking, ranges, text form, copies and failure paths.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#if defined(__linux__) && UINTPTR_MAX > 0xFFFFFFFFu
#include <sys/mman.h>
#include <unistd.h>
// The mapped text needs memfd_create and a 64-bit address space: its longest case spans more than
// 4 GiB of addresses, which a 32-bit process cannot hold. Without the macro HUGE_TEXT is not
// compiled and the test that uses it skips itself.
#define SETMAP_HUGE_TEXT 1
#endif

#include "setmap_test_support.h"
#include "zel_bool_vector_sys.h"

namespace {

using setmap_test::internal_error_of;
using WORDS = std::vector<std::uint32_t>;

using BitVectorTest = setmap_test::HostTest;

constexpr std::uint32_t ALL = 0xFFFFFFFFu;

// Every allocated word, bits beyond the size included.
WORDS words_of(const ZEL_BOOL_VECTOR& vector) { return WORDS(vector.words(), vector.words() + vector.capacity()); }

// The SETMAP_STRING is destroyed on return, so a call leaves the module's live count as it was. It
// may still raise the total count, so tests that compare totals take their reading before they
// call this.
std::string text_of(const ZEL_BOOL_VECTOR& vector) {
  const SETMAP_STRING text = vector.to_string();
  return std::string(text.begin(), text.end());
}

// The counters cover the whole module and not one vector. Tests therefore take a reading first and
// compare differences, never absolute numbers.
asmhost::MEM_MODULE_STATS setmap_stats() { return asmhost::mem_stats(SETMAP_MODULE_NAME); }

// The line is only required to be above zero, so code may move within the header without breaking
// a test. Module and file are compared exactly.
void expect_vector_error(const MSG_INTERNAL_ERROR_EXCEPTION& error, const std::string& text) {
  EXPECT_EQ(error.text(), text);
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), "h/zel_bool_vector_sys.h");
  EXPECT_GT(error.line(), 0);
}

TEST_F(BitVectorTest, DefaultVectorHasNoStorage) {
  const ZEL_BOOL_VECTOR vector;
  EXPECT_EQ(vector.size(), 0u);
  EXPECT_EQ(vector.capacity(), 0u);
  EXPECT_EQ(vector.words(), nullptr);
  EXPECT_EQ(text_of(vector), "");
}

// The first character is the highest bit and the last one is bit 0, while words are stored lowest
// first. Capacity counts 32-bit words, rounded up. In the last row 68 characters need 3 words; the
// outer ones are bits 0 and 67, and 67 = 2 * 32 + 3 gives 0x8 in word 2.
TEST_F(BitVectorTest, TextFormRoundTrips) {
  struct CASE {
    std::string text;
    std::uint32_t capacity;
    WORDS words;
  };
  const CASE cases[] = {
      {"0101", 1, {0x5u}},
      {"0", 1, {0x0u}},
      {"1", 1, {0x1u}},
      {"10000000000000000000000000000000", 1, {0x80000000u}},
      {std::string(32, '1'), 1, {ALL}},
      {"1" + std::string(32, '0'), 2, {0x0u, 0x1u}},
      {"1" + std::string(66, '0') + "1", 3, {0x1u, 0x0u, 0x8u}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    ZEL_BOOL_VECTOR vector;
    vector = c.text.c_str();
    EXPECT_EQ(vector.size(), c.text.size());
    EXPECT_EQ(vector.capacity(), c.capacity);
    EXPECT_EQ(words_of(vector), c.words);
    EXPECT_EQ(text_of(vector), c.text);
  }
}

TEST_F(BitVectorTest, TextGivesBitsFromTheLastCharacter) {
  ZEL_BOOL_VECTOR vector;
  vector = "0101";
  // The const reference selects the const operator[]. On the non-const vector the same expression
  // would go through the writable proxy, which has its own test.
  const ZEL_BOOL_VECTOR& read = vector;
  EXPECT_TRUE(read[0]);
  EXPECT_FALSE(read[1]);
  EXPECT_TRUE(read[2]);
  EXPECT_FALSE(read[3]);
}

TEST_F(BitVectorTest, EmptyTextGivesNoStorage) {
  const long before = setmap_stats().total_allocations;
  ZEL_BOOL_VECTOR vector;
  vector = "";
  EXPECT_EQ(vector.size(), 0u);
  EXPECT_EQ(vector.capacity(), 0u);
  EXPECT_EQ(vector.words(), nullptr);
  // The total also counts blocks that were freed again, so even a short-lived allocation for the
  // empty text would show here. text_of follows only after this comparison because building a
  // string may allocate.
  EXPECT_EQ(setmap_stats().total_allocations, before);
  EXPECT_EQ(text_of(vector), "");
}

TEST_F(BitVectorTest, TextReplacesOldContentsAndStorage) {
  const long live = setmap_stats().live_allocations;
  ZEL_BOOL_VECTOR vector;
  // The temporary std::string dies at the end of this statement, so the assignment has to turn the
  // text into bits at once and must not keep the pointer.
  vector = std::string(70, '1').c_str();
  vector = "01";
  EXPECT_EQ(vector.size(), 2u);
  // Text assignment fits the storage to the new text: 70 bits held 3 words, 2 bits hold 1. This
  // differs from resize and copy assignment, which keep a larger block.
  EXPECT_EQ(vector.capacity(), 1u);
  EXPECT_EQ(words_of(vector), WORDS({0x1u}));
  EXPECT_EQ(setmap_stats().live_allocations, live + 1);
  vector = "";
  EXPECT_EQ(vector.words(), nullptr);
  EXPECT_EQ(setmap_stats().live_allocations, live);
}

// Some rows put the bad character after valid ones, as in "01a1" and "0101 ", so checking only the
// first character would not pass. A null pointer has its own check with its own text.
TEST_F(BitVectorTest, BadTextReportsInternalError) {
  struct CASE {
    const char* text;
    const char* error;
  };
  const CASE cases[] = {
      {"01a1", "Invalid character seen in ZEL_BOOL_VECTOR::operator ="},
      {"x", "Invalid character seen in ZEL_BOOL_VECTOR::operator ="},
      {"0101 ", "Invalid character seen in ZEL_BOOL_VECTOR::operator ="},
      {"2", "Invalid character seen in ZEL_BOOL_VECTOR::operator ="},
      {nullptr, "bit_str != 0"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "null");
    ZEL_BOOL_VECTOR vector;
    expect_vector_error(internal_error_of([&] { vector = c.text; }), c.error);
  }
}

// The value fills only the bits that are gained. "0101" grown to 40 with true keeps 0x5 in bits 0
// to 3, which gives 0xFFFFFFF5, and bits 32 to 39 give 0xFF. Shrinking keeps the capacity but
// zeroes the dropped bits: 40 ones cut to 37 leave 0x1F in word 1, and a cut to 0 still leaves two
// zero words.
TEST_F(BitVectorTest, ResizeGrowsAndShrinks) {
  struct CASE {
    const char* name;
    std::string initial;
    std::uint32_t n;
    bool value;
    std::uint32_t capacity;
    WORDS words;
  };
  const std::string ones40(40, '1');
  const CASE cases[] = {
      {"empty to 40 false", "", 40, false, 2, {0x0u, 0x0u}},
      {"empty to 40 true", "", 40, true, 2, {ALL, 0xFFu}},
      {"40 ones to 37 false", ones40, 37, false, 2, {ALL, 0x1Fu}},
      {"40 ones to 37 true", ones40, 37, true, 2, {ALL, 0x1Fu}},
      {"40 ones to 0", ones40, 0, false, 2, {0x0u, 0x0u}},
      {"40 ones to 32", ones40, 32, false, 2, {ALL, 0x0u}},
      {"0101 to 40 true", "0101", 40, true, 2, {0xFFFFFFF5u, 0xFFu}},
      {"0101 to 40 false", "0101", 40, false, 2, {0x5u, 0x0u}},
      {"0101 to 4 true", "0101", 4, true, 1, {0x5u}},
      {"33 zeros to 64 true", std::string(33, '0'), 64, true, 2, {0x0u, 0xFFFFFFFEu}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ZEL_BOOL_VECTOR vector;
    vector = c.initial.c_str();
    vector.resize(c.n, c.value);
    EXPECT_EQ(vector.size(), c.n);
    EXPECT_EQ(vector.capacity(), c.capacity);
    EXPECT_EQ(words_of(vector), c.words);
  }
}

// Allocated bits beyond the size have to stay zero, because growing again within the same two
// words must not bring old ones back. Bits 37 to 39 were ones before the shrink and read as the
// leading "000" afterwards.
TEST_F(BitVectorTest, BitsDroppedByShrinkingComeBackAsZero) {
  ZEL_BOOL_VECTOR vector;
  vector.resize(40, true);
  vector.resize(37, false);
  vector.resize(40, false);
  EXPECT_EQ(words_of(vector), WORDS({ALL, 0x1Fu}));
  EXPECT_EQ(text_of(vector), "000" + std::string(37, '1'));
}

// The last word in use is masked: 37 bits fill word 0 and the low 5 bits of word 1, 0x1F. With
// size 0 there is no storage, so set() has to cope with a null word pointer.
TEST_F(BitVectorTest, SetFillsOnlyBitsInUse) {
  struct CASE {
    std::uint32_t size;
    WORDS words;
  };
  const CASE cases[] = {
      {0, {}}, {1, {0x1u}}, {31, {0x7FFFFFFFu}}, {32, {ALL}}, {33, {ALL, 0x1u}}, {37, {ALL, 0x1Fu}}, {64, {ALL, ALL}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.size);
    ZEL_BOOL_VECTOR vector;
    vector.resize(c.size, false);
    vector.set();
    EXPECT_EQ(vector.size(), c.size);
    EXPECT_EQ(words_of(vector), c.words);
  }
}

// Shrinking from 64 to 37 keeps both words, so set() must stop at the size and not at the end of
// the storage.
TEST_F(BitVectorTest, SetAfterShrinkLeavesDroppedBitsZero) {
  ZEL_BOOL_VECTOR vector;
  vector.resize(64, false);
  vector.resize(37, false);
  vector.set();
  EXPECT_EQ(words_of(vector), WORDS({ALL, 0x1Fu}));
}

// Both ends belong to the range. 30..33 covers the top two bits of word 0, 0xC0000000, and the low
// two of word 1, 0x3. 10..80 takes a partial word, a whole one and 17 bits of the third, 0x1FFFF,
// and leaves the fourth alone. Ranges that end at bit 31 matter because a mask built with a shift
// by 32 would be undefined.
TEST_F(BitVectorTest, SetRangeSetsAndClearsInclusiveRanges) {
  struct CASE {
    std::uint32_t size;
    // The state of all bits before the call. Rows that clear a range start from ones, so that a
    // bit cleared outside the range shows up.
    bool fill;
    std::uint32_t from;
    std::uint32_t to;
    bool value;
    WORDS words;
  };
  const CASE cases[] = {
      {40, false, 30, 33, true, {0xC0000000u, 0x3u}},
      {40, true, 30, 33, false, {0x3FFFFFFFu, 0xFCu}},
      {40, false, 3, 5, true, {0x38u, 0x0u}},
      {40, false, 31, 31, true, {0x80000000u, 0x0u}},
      {40, false, 32, 39, true, {0x0u, 0xFFu}},
      {40, false, 0, 31, true, {ALL, 0x0u}},
      {40, false, 0, 39, true, {ALL, 0xFFu}},
      {40, true, 0, 39, false, {0x0u, 0x0u}},
      {40, true, 1, 38, false, {0x1u, 0x80u}},
      {100, false, 10, 80, true, {0xFFFFFC00u, ALL, 0x1FFFFu, 0x0u}},
      {1, false, 0, 0, true, {0x1u}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bits, " + std::to_string(c.from) + ".." + std::to_string(c.to));
    ZEL_BOOL_VECTOR vector;
    vector.resize(c.size, c.fill);
    vector.set_range(c.from, c.to, c.value);
    EXPECT_EQ(vector.size(), c.size);
    EXPECT_EQ(words_of(vector), c.words);
  }
}

// A bit lives in word bit / 32 at position bit % 32. Bit 33 is therefore 0x2 in word 1, and bit 39
// is 0x80 there.
TEST_F(BitVectorTest, SingleBitsUseWordAndMask) {
  ZEL_BOOL_VECTOR vector;
  vector.resize(40, false);
  vector.set_bit(33);
  vector.set_bit(0);
  EXPECT_EQ(words_of(vector), WORDS({0x1u, 0x2u}));
  EXPECT_TRUE(vector.test(33));
  EXPECT_FALSE(vector.test(32));
  vector.clear_bit(33);
  vector.assign_bit(39, true);
  EXPECT_EQ(words_of(vector), WORDS({0x1u, 0x80u}));
}

TEST_F(BitVectorTest, ProxyReadsWritesAndCopiesBits) {
  ZEL_BOOL_VECTOR vector;
  vector = "0000";
  vector[1] = true;
  EXPECT_EQ(words_of(vector), WORDS({0x2u}));
  const bool read = vector[1];
  EXPECT_TRUE(read);
  // Assigning one proxy to another must copy the bit and not make the left side refer to another
  // place. Bit 1 is set, so bit 3 becomes set too and the word is 0xA; copying the clear bit 0
  // into bit 1 then leaves 0x8.
  vector[3] = vector[1];
  EXPECT_EQ(words_of(vector), WORDS({0xAu}));
  vector[1] = vector[0];
  EXPECT_EQ(words_of(vector), WORDS({0x8u}));

  // The proxies now belong to two different vectors. In "10" bit 1 is set and bit 0 is clear, so
  // bit 0 of the target is set and its bit 3 cleared, which turns "1000" into "0001" and leaves
  // the source as it was.
  ZEL_BOOL_VECTOR other;
  other = "10";
  vector[0] = other[1];
  vector[3] = other[0];
  EXPECT_EQ(text_of(vector), "0001");
  EXPECT_EQ(text_of(other), "10");
}

// Limits are taken from the size and not from the storage: with 37 bits, bit 40 still lies inside
// the two allocated words and is refused all the same. An empty vector therefore has no valid bit
// and no valid range, not even 0..0.
TEST_F(BitVectorTest, BitIndexAndRangeAreChecked) {
  struct CASE {
    const char* name;
    std::uint32_t size;
    std::function<void(ZEL_BOOL_VECTOR&)> call;
    const char* error;
  };
  const CASE cases[] = {
      {"test beyond size", 40, [](ZEL_BOOL_VECTOR& v) { static_cast<void>(v.test(40)); }, "bit < size"},
      {"test on empty", 0, [](ZEL_BOOL_VECTOR& v) { static_cast<void>(v.test(0)); }, "bit < size"},
      {"set_bit beyond size", 37, [](ZEL_BOOL_VECTOR& v) { v.set_bit(37); }, "bit < size"},
      {"clear_bit beyond size", 37, [](ZEL_BOOL_VECTOR& v) { v.clear_bit(40); }, "bit < size"},
      {"proxy read", 4, [](ZEL_BOOL_VECTOR& v) { static_cast<void>(static_cast<bool>(v[4])); }, "bit < size"},
      {"proxy write", 4, [](ZEL_BOOL_VECTOR& v) { v[4] = true; }, "bit < size"},
      {"const read", 4,
       [](ZEL_BOOL_VECTOR& v) {
         const ZEL_BOOL_VECTOR& read = v;
         static_cast<void>(read[4]);
       },
       "bit < size"},
      {"range reversed", 40, [](ZEL_BOOL_VECTOR& v) { v.set_range(5, 4, true); }, "from <= to && to < size"},
      {"range end at size", 40, [](ZEL_BOOL_VECTOR& v) { v.set_range(0, 40, true); }, "from <= to && to < size"},
      {"range beyond size", 40, [](ZEL_BOOL_VECTOR& v) { v.set_range(40, 45, false); }, "from <= to && to < size"},
      {"range on empty", 0, [](ZEL_BOOL_VECTOR& v) { v.set_range(0, 0, true); }, "from <= to && to < size"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ZEL_BOOL_VECTOR vector;
    vector.resize(c.size, false);
    expect_vector_error(internal_error_of([&] { c.call(vector); }), c.error);
    EXPECT_EQ(vector.size(), c.size);
    // The vector was filled with zeros, so any word that is not zero means the call wrote before
    // it checked its arguments.
    EXPECT_EQ(words_of(vector), WORDS(vector.capacity(), 0u)) << "a refused call changed the storage";
  }
}

// The argument counts bits: 100 bits need 4 words. The size stays 4, and the added words have to
// be zero because later growth with false expects clean bits.
TEST_F(BitVectorTest, ReserveMakesRoomWithoutChangingBits) {
  ZEL_BOOL_VECTOR vector;
  vector = "0101";
  const long before = setmap_stats().total_allocations;
  vector.reserve(100);
  EXPECT_EQ(setmap_stats().total_allocations, before + 1);
  EXPECT_EQ(vector.size(), 4u);
  EXPECT_EQ(vector.capacity(), 4u);
  EXPECT_EQ(words_of(vector), WORDS({0x5u, 0x0u, 0x0u, 0x0u}));
}

// 40 bits already hold 2 words, enough for 64 bits, so neither 64 nor 0 may allocate, move or
// shrink the storage. 65 is the first request that needs a third word, and the capacity then
// becomes exactly 3.
TEST_F(BitVectorTest, ReserveWithinCapacityAllocatesNothing) {
  ZEL_BOOL_VECTOR vector;
  vector.resize(40, true);
  const std::uint32_t* storage = vector.words();
  const long before = setmap_stats().total_allocations;
  const long attempts = asmhost::mem_allocation_attempts();
  vector.reserve(64);
  vector.reserve(0);
  EXPECT_EQ(setmap_stats().total_allocations, before);
  EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
  EXPECT_EQ(vector.words(), storage);
  EXPECT_EQ(vector.capacity(), 2u);
  vector.reserve(65);
  EXPECT_EQ(vector.capacity(), 3u);
  EXPECT_EQ(words_of(vector), WORDS({ALL, 0xFFu, 0x0u}));
}

TEST_F(BitVectorTest, CopyAssignmentCopiesSizeAndBits) {
  ZEL_BOOL_VECTOR source;
  // The text has 4 + 30 + 1 + 32 + 1 = 68 characters. Its ones are bits 0, 33, 64, 66 and 67, so
  // each of the three words holds something that a short copy would lose.
  source = ("1101" + std::string(30, '0') + "1" + std::string(32, '0') + "1").c_str();
  ASSERT_EQ(source.size(), 68u);

  struct CASE {
    const char* name;
    std::string initial;
    // Words expected in the target after the copy. 68 bits need 3, but a target that already has 4
    // keeps its own block.
    std::uint32_t capacity;
  };
  const CASE cases[] = {
      {"into empty", "", 3},
      {"into a smaller vector", "1", 3},
      {"into a larger vector", std::string(100, '1'), 4},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ZEL_BOOL_VECTOR target;
    target = c.initial.c_str();
    target = source;
    EXPECT_EQ(target.size(), 68u);
    EXPECT_EQ(target.capacity(), c.capacity);
    EXPECT_NE(target.words(), source.words());
    EXPECT_EQ(text_of(target), text_of(source));
    WORDS expected = words_of(source);
    // Words of the target beyond those of the source must read zero; the 100-bit target held ones
    // there before the copy.
    expected.resize(c.capacity, 0u);
    EXPECT_EQ(words_of(target), expected);
  }
}

TEST_F(BitVectorTest, CopyOfShorterVectorClearsStaleBits) {
  ZEL_BOOL_VECTOR source;
  source = "0101";
  ZEL_BOOL_VECTOR target;
  target.resize(70, true);
  const long before = setmap_stats().total_allocations;
  // The target's 3 words are enough for 4 bits, so its block is reused. The copy has to overwrite
  // the rest of word 0 and zero the other two words, which were full of ones.
  target = source;
  EXPECT_EQ(setmap_stats().total_allocations, before);
  EXPECT_EQ(target.size(), 4u);
  EXPECT_EQ(words_of(target), WORDS({0x5u, 0x0u, 0x0u}));

  // Self-assignment must leave the bits alone. A copy that cleared or freed the target before
  // reading the source would destroy them here.
  ZEL_BOOL_VECTOR& alias = target;
  target = alias;
  EXPECT_EQ(words_of(target), WORDS({0x5u, 0x0u, 0x0u}));
}

TEST_F(BitVectorTest, CopyConstructorMakesDeepCopy) {
  const long live = setmap_stats().live_allocations;
  const long mismatched = setmap_stats().mismatched_frees;
  {
    ZEL_BOOL_VECTOR source;
    source = ("1" + std::string(40, '0') + "11").c_str();
    ZEL_BOOL_VECTOR copy(source);
    EXPECT_NE(copy.words(), source.words());
    EXPECT_EQ(copy.size(), 43u);
    EXPECT_EQ(text_of(copy), text_of(source));
    copy.set_bit(5);
    EXPECT_FALSE(source.test(5));
    // Source and copy own one block each. The strings made by text_of just before are already
    // freed and do not count.
    EXPECT_EQ(setmap_stats().live_allocations, live + 2);

    const ZEL_BOOL_VECTOR empty;
    const ZEL_BOOL_VECTOR empty_copy(empty);
    EXPECT_EQ(empty_copy.words(), nullptr);
    EXPECT_EQ(empty_copy.capacity(), 0u);
  }
  // Both vectors went out of scope with the inner block, so each must have freed its own storage
  // exactly once.
  EXPECT_EQ(setmap_stats().live_allocations, live);
  EXPECT_EQ(setmap_stats().mismatched_frees, mismatched);
}

TEST_F(BitVectorTest, ToStringAllocatesOnlyItsResult) {
  ZEL_BOOL_VECTOR vector;
  const std::string text = "1" + std::string(62, '0') + "10101";
  vector = text.c_str();
  const long before = setmap_stats().total_allocations;
  const long live = setmap_stats().live_allocations;
  {
    const SETMAP_STRING result = vector.to_string();
    EXPECT_EQ(std::string(result.begin(), result.end()), text);
    // A single allocation for 68 characters means the result gets its full length at once; growing
    // it character by character would allocate several times.
    EXPECT_EQ(setmap_stats().total_allocations, before + 1);
    EXPECT_EQ(setmap_stats().live_allocations, live + 1);
  }
  EXPECT_EQ(setmap_stats().live_allocations, live);
}

// Each call needs more words than the vector has, so each must allocate. The new block has to be
// obtained before size, bits or old storage are touched, otherwise the refused call could not
// leave everything as it was.
TEST_F(BitVectorTest, FailedStorageAllocationLeavesVectorUnchanged) {
  ZEL_BOOL_VECTOR source;
  source.resize(68, true);

  struct CASE {
    const char* name;
    std::string initial;
    std::function<void(ZEL_BOOL_VECTOR&, const ZEL_BOOL_VECTOR&)> call;
  };
  const CASE cases[] = {
      {"resize false", "0101", [](ZEL_BOOL_VECTOR& v, const ZEL_BOOL_VECTOR&) { v.resize(40, false); }},
      {"resize true", "0101", [](ZEL_BOOL_VECTOR& v, const ZEL_BOOL_VECTOR&) { v.resize(40, true); }},
      {"resize empty", "", [](ZEL_BOOL_VECTOR& v, const ZEL_BOOL_VECTOR&) { v.resize(1, true); }},
      {"reserve", "0101", [](ZEL_BOOL_VECTOR& v, const ZEL_BOOL_VECTOR&) { v.reserve(100); }},
      {"copy", "0101", [](ZEL_BOOL_VECTOR& v, const ZEL_BOOL_VECTOR& s) { v = s; }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    ZEL_BOOL_VECTOR vector;
    vector = c.initial.c_str();
    const std::uint32_t* storage = vector.words();
    const std::uint32_t capacity = vector.capacity();
    const asmhost::MEM_MODULE_STATS before = setmap_stats();

    // Armed only after the vector, the source and the first reading exist, so the next allocation,
    // the one to fail, is the one made by the call under test.
    asmhost::mem_fail_nth(1);
    expect_vector_error(internal_error_of([&] { c.call(vector, source); }), "words != NULL");

    EXPECT_EQ(vector.size(), c.initial.size());
    EXPECT_EQ(vector.capacity(), capacity);
    EXPECT_EQ(vector.words(), storage);
    EXPECT_EQ(text_of(vector), c.initial);
    EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations);
    EXPECT_EQ(setmap_stats().live_bytes, before.live_bytes);

    // The failure was used up: the same call now succeeds.
    c.call(vector, source);
    // The old block is still held while the new one is allocated, so the two addresses cannot be
    // equal.
    EXPECT_NE(vector.words(), storage);
  }
}

// Text assignment gives no such guarantee: the old bits are released before the new storage is
// requested. After a failure the vector is empty but valid, and the live count is back at its
// value from before "0101" was stored.
TEST_F(BitVectorTest, FailedStorageForTextLeavesEmptyVector) {
  const long live = setmap_stats().live_allocations;
  ZEL_BOOL_VECTOR vector;
  vector = "0101";
  asmhost::mem_fail_nth(1);
  expect_vector_error(internal_error_of([&] { vector = "11"; }), "words != NULL");
  EXPECT_EQ(vector.size(), 0u);
  EXPECT_EQ(vector.capacity(), 0u);
  EXPECT_EQ(vector.words(), nullptr);
  EXPECT_EQ(setmap_stats().live_allocations, live);
}

TEST_F(BitVectorTest, StorageIsTrackedAsArrayOfTheLibrary) {
  const asmhost::MEM_MODULE_STATS before = setmap_stats();
  {
    ZEL_BOOL_VECTOR vector;
    vector.resize(65, false);
    EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations + 1);
    // 65 bits take 3 words of 4 bytes, 12 bytes in all.
    EXPECT_EQ(setmap_stats().live_bytes, before.live_bytes + 12);
  }
  EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations);
  EXPECT_EQ(setmap_stats().mismatched_frees, before.mismatched_frees);

  // Selects the allocation to fail by the name it is made under instead of by its number. It is
  // switched off again with null at the end of the test.
  asmhost::mem_fail_class("ZEL_BOOL_VECTOR words");
  ZEL_BOOL_VECTOR vector;
  expect_vector_error(internal_error_of([&] { vector.resize(1, false); }), "words != NULL");
  asmhost::mem_fail_class(nullptr);
}

#if defined(SETMAP_HUGE_TEXT)
// A text of `length` '1' characters and its NUL, in little memory: one chunk of ones mapped again
// and again, the last chunk a private copy that holds the NUL.
class HUGE_TEXT {
 public:
  // Reserves the whole range first and then covers it chunk by chunk with the same 1 MiB of file
  // memory. If a step fails, the object stays without a text and c_str() returns null; nothing is
  // thrown.
  explicit HUGE_TEXT(std::size_t length) {
    const int fd = memfd_create("setmap-bits", 0);
    if (fd < 0) return;
    // The NUL counts too, and the sum is rounded up to whole chunks. For 2^32 + 5 characters, 2^32
    // + 6 bytes are needed, which makes 4097 chunks.
    m_size = (length + 1 + CHUNK - 1) / CHUNK * CHUNK;
    // The reservation yields one contiguous range that MAP_FIXED may later overwrite without
    // hitting other mappings. With PROT_NONE and MAP_NORESERVE it costs address space but no
    // memory.
    void* base = mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // The file must have its full length before it is written through a mapping; touching pages
    // beyond its end would raise SIGBUS.
    bool mapped = base != MAP_FAILED && ftruncate(fd, CHUNK) == 0;
    if (mapped) {
      void* ones = mmap(nullptr, CHUNK, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      mapped = ones != MAP_FAILED;
      if (mapped) {
        // Written through a shared mapping, so the ones land in the file itself and appear in each
        // chunk mapped from it afterwards.
        std::memset(ones, '1', CHUNK);
        munmap(ones, CHUNK);
      }
    }
    for (std::size_t at = 0; mapped && at < m_size; at += CHUNK) {
      const bool last = at + CHUNK == m_size;
      void* chunk = static_cast<char*>(base) + at;
      // The last chunk is private and writable because the NUL goes into it. In a shared chunk the
      // NUL would appear at the same offset of all chunks and end the text within the first one.
      mapped = mmap(chunk, CHUNK, last ? PROT_READ | PROT_WRITE : PROT_READ,
                    (last ? MAP_PRIVATE : MAP_SHARED) | MAP_FIXED, fd, 0) == chunk;
    }
    // The mappings keep the file memory alive, so the descriptor is no longer needed, whether or
    // not the mapping succeeded.
    close(fd);
    if (base == MAP_FAILED) {
      m_size = 0;
      return;
    }
    m_text = static_cast<char*>(base);
    if (mapped) {
      // The rounding of m_size places index length in the last chunk, the only one that may be
      // written.
      m_text[length] = '\0';
    } else {
      // One munmap over the full range removes the reserved part and the chunks already mapped
      // over it.
      release();
    }
  }
  ~HUGE_TEXT() { release(); }
  // A copy would unmap the same range a second time in its destructor.
  HUGE_TEXT(const HUGE_TEXT&) = delete;
  HUGE_TEXT& operator=(const HUGE_TEXT&) = delete;

  const char* c_str() const { return m_text; }

 private:
  static constexpr std::size_t CHUNK = std::size_t{1} << 20;

  void release() {
    if (m_text != nullptr) munmap(m_text, m_size);
    m_text = nullptr;
  }

  char* m_text = nullptr;
  std::size_t m_size = 0;
};
#endif

// A text beyond what the size holds is refused, never cut to the low bits of its length.
TEST_F(BitVectorTest, TextLongerThanTheSizeHoldsIsAnInternalError) {
#if defined(SETMAP_HUGE_TEXT)
  const std::size_t lengths[] = {
      ZEL_BOOL_VECTOR::MAX_TEXT_LENGTH + 1,  // 2^31: negative through an int
      ZEL_BOOL_VECTOR::MAX_TEXT_LENGTH + 6,  // 2^31 + 5
      (std::size_t{1} << 32) + 5,            // 5 through an int or a 32-bit count
  };
  for (const std::size_t length : lengths) {
    SCOPED_TRACE(length);
    const HUGE_TEXT text(length);
    if (text.c_str() == nullptr) GTEST_SKIP() << "cannot map a text of " << length << " characters";
    // Shows that the chunks join without a gap and that the text ends where it should, before the
    // vector is tried on it.
    ASSERT_EQ(std::strlen(text.c_str()), length);
    const long live = setmap_stats().live_allocations;
    ZEL_BOOL_VECTOR vector;
    vector = "0101";
    // The length is checked before the old storage is given up: unlike after a failed allocation,
    // the vector still holds "0101" and its one block.
    expect_vector_error(internal_error_of([&] { vector = text.c_str(); }), "strlen(bit_str) <= 0x7FFFFFFF");
    ASSERT_EQ(vector.size(), 4u);  // checked first: a failure must not print billions of bits
    EXPECT_EQ(text_of(vector), "0101");
    EXPECT_EQ(setmap_stats().live_allocations, live + 1);
  }
#else
  GTEST_SKIP() << "needs a 64-bit Linux address space";
#endif
}

}  // namespace
