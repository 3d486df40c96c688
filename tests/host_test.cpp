// The host stand-in's own behaviour that the other suites rely on.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "asm_model.h"
#include "astr_strings.h"
#include "big_time.h"
#include "cga_interface.h"
#include "setmap_test_support.h"
#include "zel_bool_vector_sys.h"
#include "zel_enum_type.h"

namespace {

using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::writes_of;

// The allocators take this text as the file of an allocation, and
// ManyBlocksFreedInAnyOrderLeaveExactlyTheRest expects each live record to give it back.
constexpr char TEST_FILE[] = "tests/host_test.cpp";
// The tests' own allocations are counted under this module, apart from those of the library's
// containers, which count under SETMAP_MODULE_NAME.
constexpr char TEST_MODULE[] = "HOST_TEST";

// Both trackers name the same module but different classes. A failure set by class name can
// therefore hit one and spare the other, while the allocations of both land in the same
// statistics.
constexpr MEM_TRACKER_THUNK TEST_TRACKER = {"HOST_TEST_BLOCK", 16, __LINE__, TEST_MODULE};
constexpr MEM_TRACKER_THUNK VICTIM_TRACKER = {"HOST_TEST_VICTIM", 16, __LINE__, TEST_MODULE};

// Returns a snapshot by value. Most tests take one before they act and compare differences, so
// counts left by earlier work don't matter.
asmhost::MEM_MODULE_STATS test_stats() { return asmhost::mem_stats(TEST_MODULE); }

// The delete wrappers take the module name through a pointer, so the address of the parameter is
// passed. Callers name another module to provoke a mismatched free.
void free_object(void* storage, const char* module = TEST_MODULE) { mem_delete_wrapper(storage, &module); }
void free_array(void* storage, const char* module = TEST_MODULE) { mem_delete_array_wrapper(storage, &module); }

// Exposes the protected operations of the framework.
class PROBE_GROUP : public ASM_ARCH_GROUP {
 public:
  using ASM_ARCH_GROUP::ASM_ARCH_GROUP;
  using ASM_ARCH_GROUP::mux_select;
  using ASM_ARCH_GROUP::mux_select_cga_enum;

  // Presets the index to -1 and the block type to 0, so an atom without an index shows as that
  // pair and not as values left from an earlier call.
  long resolve(const CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const {
    long index = -1;
    *block_type = 0;
    resolve_index(atom, &index, block_type);
    return index;
  }
};

// Lets the tests call the va_list entry point with printf-style arguments. The result is kept in a
// variable because va_end has to run before the function returns.
bool debug(const char* module, MSG_D_LEVEL level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool result = msg_local_vdebug(module, level, format, args);
  va_end(args);
  return result;
}

// The body loads nothing itself, so the registration must already have happened when the test
// starts.
TEST_F(HostTest, LinkedLibraryIsRegistered) {
  const std::vector<std::string> modules = asmhost::mem_registered_modules();
  EXPECT_NE(std::find(modules.begin(), modules.end(), "SETMAP"), modules.end());
}

// A plain TEST without the HostTest fixture, because stale state has to be planted before the
// first HOST exists.
TEST(HostStage, InstallsServicesAndClearsEarlierState) {
  asmhost::log_call("stale");
  debug("X", MSG_D_LEVEL_1, "stale");
  // This leaves a failure pending for the next tracked allocation. The allocation inside the scope
  // returns storage only if the new host has dropped it.
  asmhost::mem_fail_nth(1);
  {
    // The inner scope ends the host's life before the last three checks, which look at what its
    // destructor leaves behind.
    asmhost::HOST host;
    EXPECT_TRUE(asmhost::call_log().empty());
    EXPECT_TRUE(asmhost::msg_debug_messages().empty());
    void* storage = mem_new_wrapper(8, &TEST_TRACKER, TEST_FILE);
    EXPECT_NE(storage, nullptr);
    free_object(storage);

    EXPECT_EQ(ASM_MODEL::s_cga_interface, &host.reader());
    EXPECT_EQ(ASM_MODEL::s_chip_model, &host.chip_model());
    EXPECT_EQ(ASM_MODEL::s_tq_model, &host.tq_model());
    EXPECT_EQ(ASM_MODEL::s_dirt, &host.dirt());
    ASSERT_NE(ASM_MODEL::s_ddb_proxy, nullptr);
    EXPECT_EQ(ASM_MODEL::s_ddb_proxy->device_info, &host.device_info());
    EXPECT_EQ(ASM_MODEL::s_ddb_proxy->ddb, &host.ddb());
    EXPECT_EQ(ASM_MODEL::s_atom_asm_index, -1);

    // The host's setters must write through to the static members of ASM_MODEL, since code that
    // reads the model sees only those.
    host.set_family(9);
    host.set_current_atom(5, 406);
    EXPECT_EQ(ASM_MODEL::s_base_family, 9);
    EXPECT_EQ(ASM_MODEL::s_atom_asm_index, 5);
    EXPECT_EQ(ASM_MODEL::s_atom_block_type, 406);
    host.remove_dirt();
    EXPECT_EQ(ASM_MODEL::s_dirt, nullptr);
  }
  // Once the host is gone the statics are back at null and -1, so nothing points into the
  // destroyed object.
  EXPECT_EQ(ASM_MODEL::s_cga_interface, nullptr);
  EXPECT_EQ(ASM_MODEL::s_ddb_proxy, nullptr);
  EXPECT_EQ(ASM_MODEL::s_atom_asm_index, -1);
}

// Drives one call of each logged kind and compares the whole log, so a missing, extra or reordered
// line fails the test.
TEST_F(HostTest, CallLogRecordsCallsInOrder) {
  asmhost::ARCH_GROUP_DESC descriptor(3432, 406);
  asmhost::ATOM a0("a0", 17);
  asmhost::ATOM a1("a1", 18);
  descriptor.set_index(&a0, 2);
  a0.set_enum(5023, 1);
  a0.set_bits(2100, "0101");
  a0.set_bool(497, true);
  a0.set_time(23, BIG_TIME("150 ps", true));
  a0.set_uint(545, 7);
  // Cleared after the setup, so the expected list can begin with the construction of the probe.
  asmhost::clear_call_log();

  {
    // The probe lives in its own scope so that its destructor has logged its line before the log
    // is compared.
    PROBE_GROUP probe(&descriptor);
    EXPECT_EQ(descriptor.get_type(), 3432);
    EXPECT_EQ(descriptor.get_block_type(), 406);
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
    EXPECT_EQ(probe.resolve(&a0, &block_type), 2);
    EXPECT_EQ(block_type, 406);
    // The descriptor has no index for a1. The block type reads 0 again although the previous call
    // left 406 in the same variable.
    EXPECT_EQ(probe.resolve(&a1, &block_type), -1);
    EXPECT_EQ(block_type, 0);

    CGA_INTERFACE* reader = ASM_MODEL::s_cga_interface;
    const SETMAP_ENUM_HOLDER holder = setmap_new_enum_holder<CDB_FALSE_TRUE_ENUM>(-1, TEST_FILE);
    ZEL_BOOL_VECTOR bits;
    bool flag = false;
    int number = -1;
    BIG_TIME time;
    unsigned count = 0;
    EXPECT_TRUE(reader->get_enum_data(&a0, 5023, holder.get()));
    // A failed read is logged too, with false as its result. Here a1 holds no setting 424.
    EXPECT_FALSE(reader->get_int_data(&a1, 424, &number));
    EXPECT_TRUE(reader->get_bitvec_data(&a0, 2100, &bits));
    EXPECT_TRUE(reader->get_bool_data(&a0, 497, &flag));
    EXPECT_TRUE(reader->get_time_data(&a0, 23, &time));
    EXPECT_TRUE(reader->get_cga_uint_data(&a0, 545, &count));
    // A null atom is a permitted argument: the read answers false and logs the atom as "null".
    EXPECT_FALSE(reader->get_enum_data(nullptr, 5023, holder.get()));

    // The overloads differ in what they write. Two numbers store a value at an index, while a
    // number pair with a bool stores a single bit: index 2, bit 0, true becomes "mux_select_bit 2
    // 0 1" in the log and "bit 2 0 1" in the streams.
    probe.mux_select(2ul, 4ul, streams);
    probe.mux_select(2ul, 0ul, true, streams);
    probe.mux_select(3ul, 31ul, false, streams);
    probe.mux_select_cga_enum(2ul, "text", streams);

    // The stand-in's own accessors leave no line.
    EXPECT_EQ(descriptor.type(), 3432);
    EXPECT_EQ(descriptor.block_type(), 406);
    EXPECT_EQ(descriptor.index_of(&a0), 2);
  }

  const std::vector<std::string> expected = {
      "construct ASM_ARCH_GROUP",
      "get_type",
      "get_block_type",
      "resolve_index a0 -> 2",
      "resolve_index a1 -> -1",
      "get_enum_data a0 5023 -> true",
      "get_int_data a1 424 -> false",
      "get_bitvec_data a0 2100 -> true",
      "get_bool_data a0 497 -> true",
      "get_time_data a0 23 -> true",
      "get_cga_uint_data a0 545 -> true",
      "get_enum_data null 5023 -> false",
      "mux_select 2 4",
      "mux_select_bit 2 0 1",
      "mux_select_bit 3 31 0",
      "mux_select_cga_enum 2 text",
      "destruct ASM_ARCH_GROUP",
  };
  EXPECT_EQ(asmhost::call_log(), expected);
  // The streams keep their own record of the four mux calls, independent of the call log, and both
  // must agree in order and arguments.
  EXPECT_EQ(writes_of(streams), std::vector<std::string>({"value 2 4", "bit 2 0 1", "bit 3 31 0", "string 2 text"}));

  asmhost::clear_call_log();
  EXPECT_TRUE(asmhost::call_log().empty());
}

// One read of each kind: how to store a value, how to read it back as text.
struct KIND_CASE {
  // Used for the trace text only; whether two cases are the same kind is decided by their place in
  // the table.
  asmhost::SETTING_KIND kind;
  void (*store)(asmhost::ATOM& atom, int cga_id);
  // Returns the reader's answer, but fills the text from the output variable even when the read
  // fails. That is how the test can see that the preset survived.
  bool (*read)(CGA_INTERFACE& reader, asmhost::ATOM& atom, int cga_id, std::string* text);
  const char* stored;  // the text of the stored value
  const char* preset;  // the text of the caller's preset, which a failed read leaves alone
};

// Each stored value differs from its preset, so a read that wrongly succeeds or wrongly fails
// shows up in the text as well as in the result. The unsigned value 4000000000 is above 2147483647
// and would not survive a detour through a 32-bit signed int.
const KIND_CASE KIND_CASES[] = {
    {asmhost::SETTING_KIND::BITVEC, [](asmhost::ATOM& atom, int id) { atom.set_bits(id, "0101"); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       ZEL_BOOL_VECTOR out;
       const bool ok = reader.get_bitvec_data(&atom, id, &out);
       // SETMAP_STRING is not std::string, so the characters are copied over through iterators.
       const SETMAP_STRING bits = out.to_string();
       *text = std::string(bits.begin(), bits.end());
       return ok;
     },
     "0101", ""},
    {asmhost::SETTING_KIND::BOOL, [](asmhost::ATOM& atom, int id) { atom.set_bool(id, true); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       bool out = false;
       const bool ok = reader.get_bool_data(&atom, id, &out);
       *text = out ? "true" : "false";
       return ok;
     },
     "true", "false"},
    {asmhost::SETTING_KIND::ENUM, [](asmhost::ATOM& atom, int id) { atom.set_enum(id, 5); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       // The holder starts at -1, which is the text expected after a failed read. The value 5 goes
       // through as a plain number, whether or not the enumeration names it.
       const SETMAP_ENUM_HOLDER out = setmap_new_enum_holder<CDB_FALSE_TRUE_ENUM>(-1, TEST_FILE);
       const bool ok = reader.get_enum_data(&atom, id, out.get());
       *text = std::to_string(out->get_int_value());
       return ok;
     },
     "5", "-1"},
    {asmhost::SETTING_KIND::INT, [](asmhost::ATOM& atom, int id) { atom.set_int(id, -7); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       int out = -1;
       const bool ok = reader.get_int_data(&atom, id, &out);
       *text = std::to_string(out);
       return ok;
     },
     "-7", "-1"},
    {asmhost::SETTING_KIND::TIME, [](asmhost::ATOM& atom, int id) { atom.set_time(id, BIG_TIME("600 ps", true)); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       // A default BIG_TIME equals 0 ps, hence the preset "0". The stored time is compared as a
       // count of picoseconds.
       BIG_TIME out;
       const bool ok = reader.get_time_data(&atom, id, &out);
       *text = std::to_string(asmhost::TIME::picoseconds(out));
       return ok;
     },
     "600", "0"},
    {asmhost::SETTING_KIND::UINT, [](asmhost::ATOM& atom, int id) { atom.set_uint(id, 4000000000u); },
     [](CGA_INTERFACE& reader, asmhost::ATOM& atom, int id, std::string* text) {
       unsigned out = 0;
       const bool ok = reader.get_cga_uint_data(&atom, id, &out);
       *text = std::to_string(out);
       return ok;
     },
     "4000000000", "0"},
};

// The table slot of a virtual member: under the Itanium C++ ABI (also MinGW's), a pointer to a virtual
// member holds 1 plus the slot's byte offset in the virtual table.
template <class MEMBER>
std::ptrdiff_t slot_of(MEMBER member) {
  // Mirrors the two words of a member pointer: the encoded function word and the adjustment of the
  // object pointer. Only the first is used.
  struct REPRESENTATION {
    std::ptrdiff_t pointer;
    std::ptrdiff_t adjustment;
  };
  // Stops the build where a member pointer has another size, because the copy below would then
  // read the wrong bytes.
  static_assert(sizeof(REPRESENTATION) == sizeof(MEMBER), "a pointer to member is two words");
  REPRESENTATION representation;
  // Copies the bytes, since reading the member pointer through an unrelated type would be
  // undefined behaviour.
  std::memcpy(&representation, &member, sizeof representation);
  // With 8-byte pointers a stored 17 means byte offset 16, which is slot 2.
  return (representation.pointer - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// The six reads in the host's slot order: bit vector, bool, enumeration, int, time, unsigned.
TEST(HostInterfaces, SettingReadsLieInTheHostsSlotOrder) {
  // Only the relative order is tested, so other virtual members may lie between the reads: slots
  // 2, 4, 5 would pass as well as 2, 3, 4.
  const std::ptrdiff_t slots[] = {
      slot_of(&CGA_INTERFACE::get_bitvec_data), slot_of(&CGA_INTERFACE::get_bool_data),
      slot_of(&CGA_INTERFACE::get_enum_data),   slot_of(&CGA_INTERFACE::get_int_data),
      slot_of(&CGA_INTERFACE::get_time_data),   slot_of(&CGA_INTERFACE::get_cga_uint_data),
  };
  EXPECT_TRUE(std::is_sorted(std::begin(slots), std::end(slots)));
  // is_sorted accepts equal neighbours, so this second check is needed to prove that no two reads
  // share a slot.
  EXPECT_EQ(std::adjacent_find(std::begin(slots), std::end(slots)), std::end(slots));
}

// Crosses every stored kind with every read kind, so each setting is read once in its own way and
// five times in a wrong way.
TEST_F(HostTest, SettingReaderAnswersOnlyForStoredKind) {
  for (const KIND_CASE& stored : KIND_CASES) {
    SCOPED_TRACE(std::string("stored as ") + asmhost::setting_kind_name(stored.kind));
    asmhost::ATOM atom("a0", 17);
    stored.store(atom, 7);
    for (const KIND_CASE& read : KIND_CASES) {
      SCOPED_TRACE(std::string("read as ") + asmhost::setting_kind_name(read.kind));
      std::string text;
      // Both loops take references into the one table, so equal addresses mean the same entry.
      // Looping over copies would make this false throughout.
      const bool same_kind = &read == &stored;
      EXPECT_EQ(read.read(host.reader(), atom, 7, &text), same_kind);
      EXPECT_EQ(text, same_kind ? read.stored : read.preset);
      // Identifier 8 was not stored, so even the matching kind must fail. The text is rewritten by
      // this second read and must show the preset again.
      EXPECT_FALSE(read.read(host.reader(), atom, 8, &text)) << "setting not in the store";
      EXPECT_EQ(text, read.preset);
    }
  }
}

TEST_F(HostTest, BitsReadReplacesCallersVector) {
  asmhost::ATOM atom("a0", 17);
  atom.set_bits(2100, "0101");
  ZEL_BOOL_VECTOR bits;
  // The vector starts longer than the stored value and full of ones, so anything the read fails to
  // replace would remain visible.
  bits.resize(40, true);
  ASSERT_TRUE(host.reader().get_bitvec_data(&atom, 2100, &bits));
  EXPECT_EQ(bits.size(), 4u);
  // The last character of the text is bit 0: "0101" gives bits 1, 0, 1, 0 from index 0 upwards.
  EXPECT_TRUE(bits.test(0));
  EXPECT_FALSE(bits.test(1));
  EXPECT_TRUE(bits.test(2));
  EXPECT_FALSE(bits.test(3));
  ASSERT_NE(bits.words(), nullptr);
  // Comparing the whole word also covers the bits above the fourth, which must not keep ones from
  // the earlier fill. Read the other way round, the text would give 0xA.
  EXPECT_EQ(bits.words()[0], 0x5u);
}

TEST_F(HostTest, SettingStreamsRecordWritesInOrder) {
  streams.write_value(2, 4);
  streams.write_bit(3, 1, true);
  streams.write_string(4, "abc");
  streams.write_bit(3, 0, false);
  // Repeats the first write on purpose: equal writes must be kept as separate records, not merged.
  streams.write_value(2, 4);

  const std::vector<ASMDB_SETTING_STREAMS::WRITE>& writes = streams.writes();
  ASSERT_EQ(writes.size(), 5u);
  EXPECT_EQ(writes[1].op, ASMDB_SETTING_STREAMS::OP::BIT);
  // A bit write uses three number fields: the index, the position of the bit within it, and the
  // bit itself as 0 or 1.
  EXPECT_EQ(writes[1].index, 3ul);
  EXPECT_EQ(writes[1].bit, 1ul);
  EXPECT_EQ(writes[1].value, 1ul);
  EXPECT_EQ(writes[2].op, ASMDB_SETTING_STREAMS::OP::STRING);
  EXPECT_EQ(writes[2].text, "abc");
  EXPECT_EQ(writes_of(streams),
            std::vector<std::string>({"value 2 4", "bit 3 1 1", "string 4 abc", "bit 3 0 0", "value 2 4"}));
  streams.clear();
  EXPECT_TRUE(streams.writes().empty());
}

// With a sink the streams keep nothing: each write reaches the sink as it is made, strings included.
TEST_F(HostTest, SettingStreamsWithASinkPassEachWriteOnAndKeepNone) {
  // Turns each write into one line holding all its fields, so fields that a kind of write does not
  // use are checked as well.
  struct SINK final : ASMDB_SETTING_STREAMS::WRITE_SINK {
    std::vector<std::string> lines;
    void write(const ASMDB_SETTING_STREAMS::WRITE& write) override {
      const char* op = write.op == ASMDB_SETTING_STREAMS::OP::VALUE ? "value"
                       : write.op == ASMDB_SETTING_STREAMS::OP::BIT ? "bit"
                                                                    : "string";
      // Unused numbers appear as 0 and an unused text as empty brackets: write_value(2, 4) becomes
      // "value 2 0 4 []".
      lines.push_back(std::string(op) + " " + std::to_string(write.index) + " " + std::to_string(write.bit) + " " +
                      std::to_string(write.value) + " [" + write.text + "]");
    }
  } sink;
  // The streams get a pointer to the sink. The sink is declared first and so outlives them.
  ASMDB_SETTING_STREAMS passing(&sink);
  // The long text comes first so that a text carried over into the following writes would show
  // between their brackets.
  passing.write_string(4, "a longer text than a short string holds");
  passing.write_value(2, 4);
  passing.write_bit(3, 1, true);
  EXPECT_TRUE(passing.writes().empty());
  // An empty string is still a write of its own and must reach the sink.
  passing.write_string(5, "");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"string 4 0 0 [a longer text than a short string holds]",
                                                  "value 2 0 4 []", "bit 3 1 1 []", "string 5 0 0 []"}));
  EXPECT_TRUE(passing.writes().empty());
}

// A debug sink takes the messages in order instead of the record; a new host records them again.
TEST(HostStage, DebugSinkTakesMessagesUntilANewHost) {
  // Collects module, level and finished text, which shows that a sink receives the message after
  // formatting.
  struct SINK final : asmhost::MSG_DEBUG_SINK {
    std::vector<std::string> texts;
    void debug(const asmhost::MSG_DEBUG_RECORD& record) override {
      texts.push_back(record.module + " " + std::to_string(record.level) + " " + record.text);
    }
  } sink;
  {
    asmhost::HOST host;
    asmhost::msg_set_debug_sink(&sink);
    EXPECT_EQ(asmhost::msg_debug_sink(), &sink);
    // Arguments are expanded before delivery: "gid %d" with 17 arrives as "gid 17".
    debug("SETMAP", MSG_D_LEVEL_2, "gid %d", 17);
    debug("OTHER", MSG_D_LEVEL_0, "plain");
    EXPECT_TRUE(asmhost::msg_debug_messages().empty());
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"SETMAP 2 gid 17", "OTHER 0 plain"}));
    // A null sink switches back to recording, so the next message lands in the record and not in
    // the sink.
    asmhost::msg_set_debug_sink(nullptr);
    debug("SETMAP", MSG_D_LEVEL_2, "recorded");
    EXPECT_EQ(asmhost::msg_debug_messages().size(), 1u);
    // Installed once more so that the host ends with a sink still in place; otherwise the check on
    // the next host would prove nothing.
    asmhost::msg_set_debug_sink(&sink);
  }
  // This host must drop both the sink and the message recorded under the previous one. The count
  // of 1 below is then the message "after" alone.
  asmhost::HOST host;
  EXPECT_EQ(asmhost::msg_debug_sink(), nullptr);
  debug("SETMAP", MSG_D_LEVEL_2, "after");
  EXPECT_EQ(asmhost::msg_debug_messages().size(), 1u);
  EXPECT_EQ(sink.texts.size(), 2u);
}

// Arms a single failure at position n and runs past it, to show that the allocations before and
// after it succeed.
TEST_F(HostTest, FailNthFailsExactlyThatAllocation) {
  for (const long n : {1L, 2L, 5L}) {
    SCOPED_TRACE(n);
    const asmhost::MEM_MODULE_STATS before = test_stats();
    const long attempts = asmhost::mem_allocation_attempts();
    asmhost::mem_fail_nth(n);
    std::vector<void*> blocks;
    // Positions count from the call that armed the failure. With n = 5, allocation 5 returns null
    // while 1 to 4 and 6 to 8 return storage.
    for (long i = 1; i <= 8; ++i) {
      void* storage = mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE);
      EXPECT_EQ(storage == nullptr, i == n) << "allocation " << i;
      blocks.push_back(storage);
    }
    // Attempts include the failed one, hence 8. The module's total counts successes only, hence 7.
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts + 8);
    EXPECT_EQ(test_stats().total_allocations, before.total_allocations + 7);
    // One entry is the null from the failed allocation. Freeing it must change neither the live
    // count nor the mismatch count.
    for (void* storage : blocks) free_object(storage);
    EXPECT_EQ(test_stats().live_allocations, before.live_allocations);
    EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees);
  }
}

TEST_F(HostTest, FailNthCountsEveryFormAndZeroCancels) {
  // The three forms share one counter: the object is first, the array second, and the container
  // allocation is the third that fails.
  asmhost::mem_fail_nth(3);
  void* object = mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE);
  void* array = mem_new_array_wrapper(16, &TEST_TRACKER, TEST_FILE);
  EXPECT_NE(object, nullptr);
  EXPECT_NE(array, nullptr);
  // The container form reports failure by throwing, as standard containers expect of an allocator,
  // where the two wrappers return null.
  EXPECT_THROW(mem_stl_allocate(16, &TEST_TRACKER), std::bad_alloc);
  free_object(object);
  free_array(array);

  asmhost::mem_fail_nth(1);
  // Zero withdraws the failure armed just before, so the next allocation goes through.
  asmhost::mem_fail_nth(0);
  object = mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE);
  EXPECT_NE(object, nullptr);
  free_object(object);
}

TEST_F(HostTest, FailClassFailsEveryAllocationOfThatClass) {
  const asmhost::MEM_MODULE_STATS before = test_stats();
  // The class is matched by the name in the tracker, so TEST_TRACKER is untouched although it
  // belongs to the same module.
  asmhost::mem_fail_class("HOST_TEST_VICTIM");
  // Several rounds show that this failure stays in force, unlike the one set by position, which is
  // used up by one allocation.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mem_new_wrapper(16, &VICTIM_TRACKER, TEST_FILE), nullptr);
    EXPECT_EQ(mem_new_array_wrapper(16, &VICTIM_TRACKER, TEST_FILE), nullptr);
    EXPECT_THROW(mem_stl_allocate(16, &VICTIM_TRACKER), std::bad_alloc);
    void* other = mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE);
    EXPECT_NE(other, nullptr);
    free_object(other);
  }
  asmhost::mem_fail_class(nullptr);
  void* victim = mem_new_wrapper(16, &VICTIM_TRACKER, TEST_FILE);
  EXPECT_NE(victim, nullptr);
  free_object(victim);
  // Four successes count: one unaffected allocation in each of the three rounds, and the victim
  // after the failure was lifted. The nine failed ones leave no trace here.
  EXPECT_EQ(test_stats().total_allocations, before.total_allocations + 4);
  EXPECT_EQ(test_stats().live_allocations, before.live_allocations);
}

TEST_F(HostTest, ContainerAllocatorThrowsOnInjectedFailure) {
  const long live = asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations;
  // Constructed before the failure is armed, so that the failure is left for the assignment.
  SETMAP_STRING text;
  asmhost::mem_fail_nth(1);
  // A hundred characters don't fit in the string object itself, so the assignment has to allocate
  // and meets the failure.
  EXPECT_THROW(text.assign(100, 'x'), std::bad_alloc);
  EXPECT_TRUE(text.empty());
  // The armed failure was used up by the throw, so the same call now succeeds and leaves one live
  // block for the text.
  text.assign(100, 'x');
  EXPECT_EQ(text.size(), 100u);
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, live + 1);

  // Declared before the failure is set, because some standard libraries allocate as soon as a map
  // is constructed. The failure should hit the new entry only.
  SETMAP_MAP<int, int> map;
  asmhost::mem_fail_class("SETMAP_STL_ALLOCATOR");
  EXPECT_THROW(map.emplace(1, 2), std::bad_alloc);
  EXPECT_TRUE(map.empty());
  // Must be lifted before the second emplace, since a failure by class lasts until it is cleared.
  asmhost::mem_fail_class(nullptr);
  map.emplace(1, 2);
  EXPECT_EQ(map.at(1), 2);
}

// Follows one block of each form through allocation and release, checking count and bytes after
// each stage.
TEST_F(HostTest, LiveAllocationsAndBytesPerModule) {
  const asmhost::MEM_MODULE_STATS before = test_stats();
  const asmhost::MEM_MODULE_STATS setmap_before = asmhost::mem_stats(SETMAP_MODULE_NAME);
  void* object = mem_new_wrapper(24, &TEST_TRACKER, TEST_FILE);
  void* array = mem_new_array_wrapper(100, &TEST_TRACKER, TEST_FILE);
  void* container = mem_stl_allocate(8, &TEST_TRACKER);
  EXPECT_EQ(test_stats().live_allocations, before.live_allocations + 3);
  // The bytes are the requested sizes added up: 24 + 100 + 8 = 132.
  EXPECT_EQ(test_stats().live_bytes, before.live_bytes + 132);
  EXPECT_EQ(test_stats().total_allocations, before.total_allocations + 3);
  // The library's module must not move, which shows that blocks are charged to the module named in
  // their tracker.
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, setmap_before.live_allocations);

  free_object(object);
  EXPECT_EQ(test_stats().live_allocations, before.live_allocations + 2);
  // After the 24-byte object is gone, 132 - 24 = 108 bytes remain.
  EXPECT_EQ(test_stats().live_bytes, before.live_bytes + 108);
  free_array(array);
  // The container form gives back the size and tracker it was allocated with, where the wrappers
  // take the module name.
  mem_stl_deallocate(container, 8, &TEST_TRACKER);
  EXPECT_EQ(test_stats().live_allocations, before.live_allocations);
  EXPECT_EQ(test_stats().live_bytes, before.live_bytes);
  EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees);
  // Asking for an unknown module is allowed and reports zero.
  EXPECT_EQ(asmhost::mem_stats("NO_SUCH_MODULE").live_allocations, 0);
}

// Blocks freed in any order leave exactly the others recorded, however many are live.
TEST_F(HostTest, ManyBlocksFreedInAnyOrderLeaveExactlyTheRest) {
  const asmhost::MEM_MODULE_STATS before = test_stats();
  std::vector<void*> blocks;
  // A multiset, because the sizes repeat: 1 + i % 97 runs from 1 to 97, and blocks 0 and 97 both
  // have size 1.
  std::multiset<std::size_t> live;
  for (std::size_t i = 0; i < 5000; ++i) {
    blocks.push_back(mem_new_array_wrapper(1 + i % 97, &TEST_TRACKER, TEST_FILE));
    ASSERT_NE(blocks.back(), nullptr);
    live.insert(1 + i % 97);
  }
  // Compares the sizes the host has on record with those the test believes are live. The list is
  // compared as a whole, so no other block of this module may be live meanwhile.
  const auto check = [&] {
    std::multiset<std::size_t> recorded;
    for (const asmhost::MEM_BLOCK_INFO& block : asmhost::mem_live_blocks(TEST_MODULE)) {
      EXPECT_EQ(block.class_name, "HOST_TEST_BLOCK");
      EXPECT_EQ(block.file, TEST_FILE);
      recorded.insert(block.size);
    }
    EXPECT_EQ(recorded, live);
    EXPECT_EQ(test_stats().live_allocations, before.live_allocations + static_cast<long>(live.size()));
  };
  check();
  // Every third block, then the rest from the last; each free finds its own record.
  for (const bool third : {true, false}) {
    // The decrement sits in the condition so that the unsigned index can run down to 0 without
    // wrapping. The first pass frees blocks 4998, 4995 and so on to 0, which is 1667 blocks and
    // leaves 3333.
    for (std::size_t k = blocks.size(); k-- > 0;) {
      if (blocks[k] == nullptr || (third && k % 3 != 0)) continue;
      free_array(blocks[k]);
      // Erasing through an iterator removes one entry. Erasing by value would drop every block of
      // that size from the expectation.
      live.erase(live.find(1 + k % 97));
      // The null marks the block as freed, so the second pass skips it.
      blocks[k] = nullptr;
    }
    check();
  }
  EXPECT_EQ(test_stats().live_bytes, before.live_bytes);
  EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees);
}

// A record keeps the texts its tracker had, even when another text later stands at the same address, as
// after a module is unloaded.
TEST_F(HostTest, BlockRecordsKeepTheTextsTheirTrackerHad) {
  // Writable arrays, so that the characters can be changed while their addresses stay the same.
  char class_name[] = "HOST_TEST_FIRST";
  char file[] = "tests/first.cpp";
  // The tracker stores a pointer to class_name, so the change below also alters what this same
  // tracker names.
  const MEM_TRACKER_THUNK tracker = {class_name, 16, 7, TEST_MODULE};
  void* first = mem_new_wrapper(16, &tracker, file);
  // The replacement has the same length as the first text and so fits the array exactly; a longer
  // one would overrun it. The same holds for the file name.
  std::strcpy(class_name, "HOST_TEST_OTHER");
  std::strcpy(file, "tests/other.cpp");
  void* other = mem_new_wrapper(16, &tracker, file);
  std::vector<std::string> recorded;
  for (const asmhost::MEM_BLOCK_INFO& block : asmhost::mem_live_blocks(TEST_MODULE)) {
    recorded.push_back(block.class_name + " " + block.file);
  }
  // Sorted because the order in which live blocks are listed is not part of what is tested.
  std::sort(recorded.begin(), recorded.end());
  EXPECT_EQ(recorded, (std::vector<std::string>{"HOST_TEST_FIRST tests/first.cpp", "HOST_TEST_OTHER tests/other.cpp"}));
  free_object(first);
  free_object(other);
}

TEST_F(HostTest, DescriptorResolvesTheLastIndexSetForAnAtom) {
  asmhost::ARCH_GROUP_DESC descriptor(3432, 406);
  asmhost::ATOM a0("a0", 17);
  asmhost::ATOM a1("a1", 18);
  asmhost::ATOM a2("a2", 19);
  descriptor.set_index(&a1, 5);
  descriptor.set_index(&a0, 2);
  // Replaces the 2 set just before, and it is this 7 that both later look-ups of a0 must return.
  descriptor.set_index(&a0, 7);
  PROBE_GROUP probe(&descriptor);
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
  EXPECT_EQ(probe.resolve(&a0, &block_type), 7);
  EXPECT_EQ(probe.resolve(&a1, &block_type), 5);
  // The atom a2 exists but has no index yet, which gives -1.
  EXPECT_EQ(probe.resolve(&a2, &block_type), -1);
  // Set after a look-up, it holds from then on.
  descriptor.set_index(&a1, 9);
  // Zero is a valid index and must stay distinct from the -1 of an atom without one.
  descriptor.set_index(&a2, 0);
  EXPECT_EQ(probe.resolve(&a1, &block_type), 9);
  EXPECT_EQ(probe.resolve(&a2, &block_type), 0);
  EXPECT_EQ(probe.resolve(&a0, &block_type), 7);
}

// Runs matching and mismatching pairs of allocation and release. A release by another form, or
// under another module, counts as one mismatch.
TEST_F(HostTest, MismatchedFreesAreCounted) {
  enum class FORM { OBJECT, ARRAY, CONTAINER };
  struct CASE {
    const char* name;
    FORM allocated;
    FORM freed;
    // The module named when freeing; the allocation is made under TEST_MODULE in each case. The
    // container branch ignores this field, as it passes the tracker.
    const char* module;
    // How far the mismatch count of the owning module must rise.
    long mismatched;
  };
  const CASE cases[] = {
      {"object", FORM::OBJECT, FORM::OBJECT, TEST_MODULE, 0},
      {"array", FORM::ARRAY, FORM::ARRAY, TEST_MODULE, 0},
      {"container", FORM::CONTAINER, FORM::CONTAINER, TEST_MODULE, 0},
      {"object under another module", FORM::OBJECT, FORM::OBJECT, "OTHER", 1},
      {"array under another module", FORM::ARRAY, FORM::ARRAY, "OTHER", 1},
      {"object freed as array", FORM::OBJECT, FORM::ARRAY, TEST_MODULE, 1},
      {"array freed as object", FORM::ARRAY, FORM::OBJECT, TEST_MODULE, 1},
      {"container freed as object", FORM::CONTAINER, FORM::OBJECT, TEST_MODULE, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const asmhost::MEM_MODULE_STATS before = test_stats();
    void* storage = c.allocated == FORM::OBJECT  ? mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE)
                    : c.allocated == FORM::ARRAY ? mem_new_array_wrapper(16, &TEST_TRACKER, TEST_FILE)
                                                 : mem_stl_allocate(16, &TEST_TRACKER);
    ASSERT_NE(storage, nullptr);
    if (c.freed == FORM::OBJECT) {
      free_object(storage, c.module);
    } else if (c.freed == FORM::ARRAY) {
      free_array(storage, c.module);
    } else {
      mem_stl_deallocate(storage, 16, &TEST_TRACKER);
    }
    // The block is released either way; the fault is counted for its owner.
    EXPECT_EQ(test_stats().live_allocations, before.live_allocations);
    EXPECT_EQ(test_stats().live_bytes, before.live_bytes);
    // For the object freed under "OTHER" the rise appears in TEST_MODULE, the module that
    // allocated the block.
    EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees + c.mismatched);
  }
}

TEST_F(HostTest, FreeOfUnknownOrFreedStorageIsCounted) {
  const asmhost::MEM_MODULE_STATS before = test_stats();
  int local = 0;
  // The address of a local variable was not handed out by the tracker, so there is no record for
  // it. The fault is counted for the module named in the call.
  free_object(&local);
  EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees + 1);
  void* storage = mem_new_wrapper(16, &TEST_TRACKER, TEST_FILE);
  free_object(storage);
  // The first free is in order and only this second one counts, which brings the total to 2. No
  // tracked allocation may come between the two, as it could receive the same address and make the
  // second free valid.
  free_object(storage);
  EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees + 2);
  // Freeing null is allowed in both forms and is not counted.
  free_object(nullptr);
  free_array(nullptr);
  EXPECT_EQ(test_stats().mismatched_frees, before.mismatched_frees + 2);
  EXPECT_EQ(test_stats().live_allocations, before.live_allocations);
}

// A library-style class whose constructor throws after its tracked allocation.
class THROWING {
 public:
  // The flag picks the outcome, so the same class shows both the failing and the normal path.
  explicit THROWING(bool fail) {
    if (fail) throw std::runtime_error("constructor failed");
  }
  // Supplies the operator new that takes a tracker and a file, with the delete operators that
  // belong to it.
  SETMAP_TRACKED_NEW_DELETE
};

TEST_F(HostTest, TrackedPlacementDeleteFreesWhenConstructorThrows) {
  // Counted under the library's module name, because the class releases its storage through the
  // library's own macro.
  static constexpr MEM_TRACKER_THUNK tracker = {"THROWING", sizeof(THROWING), __LINE__, SETMAP_MODULE_NAME};
  const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats(SETMAP_MODULE_NAME);
  // The storage is allocated before the constructor runs. When the constructor throws, the
  // language calls the operator delete whose extra parameters match those of the operator new;
  // without such a match the block would stay live.
  EXPECT_THROW(static_cast<void>(new (&tracker, TEST_FILE) THROWING(true)), std::runtime_error);
  THROWING* object = new (&tracker, TEST_FILE) THROWING(false);
  ASSERT_NE(object, nullptr);
  delete object;
  const asmhost::MEM_MODULE_STATS after = asmhost::mem_stats(SETMAP_MODULE_NAME);
  // A rise of 2 proves that the throwing attempt did allocate, so the unchanged live count below
  // means that its block was released.
  EXPECT_EQ(after.total_allocations, before.total_allocations + 2);
  EXPECT_EQ(after.live_allocations, before.live_allocations);
  EXPECT_EQ(after.mismatched_frees, before.mismatched_frees);
}

TEST(BigTime, ParsesCountAndUnit) {
  struct CASE {
    const char* text;
    long long picoseconds;
  };
  // A nanosecond is 1000 and a microsecond 1000000 of the stored units. Leading zeros don't make
  // the count octal: "0012 ps" is 12.
  const CASE cases[] = {
      {"600 ps", 600}, {"0 ps", 0}, {"150 ps", 150}, {"2 ns", 2000}, {"3 us", 3000000}, {"0012 ps", 12},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    BIG_TIME parsed;
    ASSERT_TRUE(asmhost::TIME::parse(c.text, parsed));
    EXPECT_EQ(asmhost::TIME::picoseconds(parsed), c.picoseconds);
    // The constructor and parse are separate ways in and must give the same value.
    EXPECT_EQ(asmhost::TIME::picoseconds(BIG_TIME(c.text, true)), c.picoseconds);
  }
}

TEST(BigTime, RejectsMalformedTexts) {
  // The accepted form is strict: digits, exactly one space, and a lower-case unit. Signs,
  // fractions, extra spaces and unknown units are refused, and so is a count of twenty nines,
  // which is beyond 64 bits.
  const char* const texts[] = {
      "",       "ps",      " 600 ps", "600ps", "600  ps", "600 ms", "-5 ps",
      "6.5 ns", "600 ps ", "600 PS",  "600",   "600 ",    "x ps",   "99999999999999999999 ps",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Starts at 7 so that a parse which fails but still writes its output is caught.
    BIG_TIME parsed("7 ps", true);
    EXPECT_FALSE(asmhost::TIME::parse(text, parsed));
    EXPECT_EQ(asmhost::TIME::picoseconds(parsed), 7) << "a rejected text changed the value";
    // A constructor has no result to report failure with, so the same texts make it throw.
    EXPECT_THROW(BIG_TIME(text, true), std::invalid_argument);
  }
}

TEST(BigTime, OrdersByValue) {
  const BIG_TIME ps600("600 ps", true);
  const BIG_TIME ns1("1 ns", true);
  EXPECT_TRUE(ps600 < ns1);
  EXPECT_FALSE(ns1 < ps600);
  EXPECT_FALSE(ps600 < BIG_TIME("600 ps", true));
  // The unit is not part of the value: 1000 ps and 1 ns are the same time.
  EXPECT_TRUE(BIG_TIME("1000 ps", true) == ns1);
  EXPECT_TRUE(BIG_TIME() == BIG_TIME("0 ps", true));

  // The map relies on operator< alone, for its order and for deciding which keys are equal.
  std::map<BIG_TIME, int> table;
  table.emplace(BIG_TIME("2 ns", true), 2);
  table.emplace(BIG_TIME("600 ps", true), 1);
  table.emplace(BIG_TIME("1 us", true), 3);
  table.emplace(BIG_TIME("0 ps", true), 0);
  // Neither 2000 ps nor 2 ns is less than the other, so the insertion is refused and the entry
  // keeps its value 2, as the order check below confirms.
  EXPECT_FALSE(table.emplace(BIG_TIME("2000 ps", true), 9).second) << "equal times are one key";
  std::vector<int> order;
  for (const auto& entry : table) order.push_back(entry.second);
  EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3}));
  EXPECT_EQ(table.at(BIG_TIME("600 ps", true)), 1);
  EXPECT_EQ(table.count(BIG_TIME("601 ps", true)), 0u);
}

// Reads the digits that end a name as a decimal number, with -1 for a name that has none there.
TEST(AsmIndex, NumberAtEndOfName) {
  struct CASE {
    const char* name;
    long index;
  };
  // Digits count only at the very end, so "L2X" gives -1, and leading zeros are dropped, so
  // "CH007" gives 7. Null and empty names are accepted and give -1. So does 99999999999, although
  // a 64-bit long could hold it.
  const CASE cases[] = {
      {"PMA_L2", 2}, {"X10", 10}, {"7", 7}, {"CH007", 7},  {"A0", 0},
      {"PLL", -1},   {"L2X", -1}, {"", -1}, {nullptr, -1}, {"A99999999999", -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name != nullptr ? c.name : "null");
    EXPECT_EQ(asm_get_index_from_string_at_end(c.name), c.index);
  }
}

// The registered names outlive a single test, so they are cleared on both sides: before, to start
// from the fallback texts, and after, to leave nothing for later tests.
class UserStringTest : public ::testing::Test {
 protected:
  void SetUp() override { asmhost::astr_clear_user_strings(); }
  void TearDown() override { asmhost::astr_clear_user_strings(); }
};

TEST_F(UserStringTest, NamedValueElseEnumNameAndValue) {
  // Casts plain numbers to the enumeration, so values without a named constant, such as -1, can be
  // looked up too.
  const auto false_true = [](int v) { return astr_get_user_string(static_cast<CDB_FALSE_TRUE_ENUM>(v)); };
  EXPECT_STREQ(false_true(1), "CDB_FALSE_TRUE_ENUM=1");
  EXPECT_STREQ(false_true(-1), "CDB_FALSE_TRUE_ENUM=-1");

  EXPECT_TRUE(asmhost::astr_set_user_string("CDB_FALSE_TRUE_ENUM", 1, "true"));
  EXPECT_STREQ(false_true(1), "true");
  // Naming value 1 leaves the other values of the same enumeration on their fallback text.
  EXPECT_STREQ(false_true(0), "CDB_FALSE_TRUE_ENUM=0");
  // Names belong to one enumeration.
  EXPECT_STREQ(astr_get_user_string(static_cast<CDB_TRUE_FALSE_ENUM>(1)), "CDB_TRUE_FALSE_ENUM=1");

  EXPECT_TRUE(asmhost::astr_is_enum("CDB_TRUE_FALSE_ENUM"));
  EXPECT_FALSE(asmhost::astr_is_enum("NO_SUCH_ENUM"));
  // A name for an unknown enumeration is refused with false.
  EXPECT_FALSE(asmhost::astr_set_user_string("NO_SUCH_ENUM", 1, "x"));

  asmhost::astr_clear_user_strings();
  EXPECT_STREQ(false_true(1), "CDB_FALSE_TRUE_ENUM=1");
}

TEST_F(UserStringTest, TextsStayValidAfterMoreNames) {
  // This pointer and the one below are held across all later registrations and read again at the
  // end.
  const char* fallback = astr_get_user_string(static_cast<CDB_FALSE_TRUE_ENUM>(1));
  ASSERT_TRUE(asmhost::astr_set_user_string("CDB_TRUE_FALSE_ENUM", 0, "first"));
  const char* named = astr_get_user_string(static_cast<CDB_TRUE_FALSE_ENUM>(0));
  // Adds 500 names to one enumeration and asks for 500 fallback texts of another, enough that
  // storage which moved its texts while growing would leave the held pointers dangling.
  for (int v = 0; v < 500; ++v) {
    ASSERT_TRUE(asmhost::astr_set_user_string("CDB_ENABLE_DISABLE_ENUM", v, "name " + std::to_string(v)));
    static_cast<void>(astr_get_user_string(static_cast<CDB_DISABLE_ENABLE_ENUM>(v)));
  }
  // Renaming must not overwrite the old text in place: the held pointer still reads "first", while
  // a new look-up gives "second".
  ASSERT_TRUE(asmhost::astr_set_user_string("CDB_TRUE_FALSE_ENUM", 0, "second"));
  EXPECT_STREQ(fallback, "CDB_FALSE_TRUE_ENUM=1");
  EXPECT_STREQ(named, "first");
  EXPECT_STREQ(astr_get_user_string(static_cast<CDB_TRUE_FALSE_ENUM>(0)), "second");
  EXPECT_STREQ(astr_get_user_string(static_cast<CDB_ENABLE_DISABLE_ENUM>(499)), "name 499");
  // Compares addresses, not characters. Asking again returns the same stored text, so repeated
  // look-ups don't pile up copies.
  EXPECT_EQ(astr_get_user_string(static_cast<CDB_FALSE_TRUE_ENUM>(1)), fallback) << "one text per value";
}

TEST_F(HostTest, DebugMessagesRecordModuleLevelAndText) {
  // Long enough to reveal a short fixed buffer: the formatted message is 502 characters and must
  // come through uncut.
  const std::string long_text(500, 'x');
  EXPECT_TRUE(debug("SETMAP", MSG_D_LEVEL_2, "index %d of %s", 3, "pll0"));
  EXPECT_TRUE(debug("OTHER", MSG_D_LEVEL_0, "plain"));
  EXPECT_TRUE(debug("SETMAP", MSG_D_LEVEL_3, "%s|%u", long_text.c_str(), 7u));
  // A message whose text is empty still gets a record of its own.
  EXPECT_TRUE(debug("SETMAP", MSG_D_LEVEL_1, "%s", ""));

  // Copied into a local vector, so the records stay usable however the host's list changes.
  const std::vector<asmhost::MSG_DEBUG_RECORD> records = asmhost::msg_debug_messages();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].module, "SETMAP");
  EXPECT_EQ(records[0].level, 2);
  EXPECT_EQ(records[0].text, "index 3 of pll0");
  EXPECT_EQ(records[1].module, "OTHER");
  EXPECT_EQ(records[1].level, 0);
  EXPECT_EQ(records[1].text, "plain");
  EXPECT_EQ(records[2].text, long_text + "|7");
  EXPECT_EQ(records[3].text, "");
  asmhost::msg_clear_debug_messages();
  EXPECT_TRUE(asmhost::msg_debug_messages().empty());
}

TEST(InternalError, ReportThrowsWithItsArguments) {
  // Catches the error thrown by the lambda and hands it back, so each argument of the report can
  // be checked on it.
  const MSG_INTERNAL_ERROR_EXCEPTION error =
      internal_error_of([] { MSG_INTERNAL_ERROR::report("index != -1", "SETMAP", "comp/setmap/setmap.cpp", 321); });
  EXPECT_EQ(error.text(), "index != -1");
  EXPECT_STREQ(error.what(), "index != -1");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), "comp/setmap/setmap.cpp");
  EXPECT_EQ(error.line(), 321);
  // Code that knows only std::exception must be able to catch the error too.
  EXPECT_THROW(MSG_INTERNAL_ERROR::report("x", "M", "f", 1), std::exception);
}

}  // namespace
