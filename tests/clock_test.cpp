// The clock models: the table filler, the shared algorithm and the two counter classes.
#include <new>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "big_time.h"
#include "setmap_clock.h"
#include "setmap_mapper.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

const char* const TIME_CLASS = "SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG";
const char* const ENUM_CLASS = "SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG";
const char* const TIME_FILE = "comp/setmap/setmap_korvan_pl_ccnt_time_auto_generated_asm.cpp";
const char* const ENUM_FILE = "comp/setmap/setmap_korvan_pl_ccnt_enum_auto_generated_asm.cpp";

BIG_TIME ps(const char* text) { return BIG_TIME(text, true); }

// The filler on its own, over maps of the library's allocator.
using MapperTest = HostTest;

TEST_F(MapperTest, RowsAreStoredInKeyOrder) {
  SETMAP_MAP<int, int> table;
  SETMAP_MAPPER<int, int>{&table}(1, 0)(2, 1)(4, 3);
  EXPECT_EQ(table, (SETMAP_MAP<int, int>{{1, 0}, {2, 1}, {4, 3}}));
  EXPECT_EQ(table.count(3), 0u);
}

TEST_F(MapperTest, RepeatedKeyKeepsTheLastValue) {
  SETMAP_MAP<int, int> table;
  SETMAP_MAPPER<int, int>{&table}(5, 1)(5, 2);
  EXPECT_EQ(table, (SETMAP_MAP<int, int>{{5, 2}}));
}

TEST_F(MapperTest, StringKeysAreOrderedByteWise) {
  SETMAP_MAP<SETMAP_STRING, SETMAP_STRING> table;
  using FILLER = SETMAP_MAPPER<SETMAP_STRING, SETMAP_STRING>;
  FILLER{&table}("width_32_default", "b")("\xc3\xa9", "c")("width_32", "a")("z", "d");
  std::vector<std::string> keys;
  for (const auto& row : table) keys.emplace_back(row.first.c_str());
  // A byte of 0x80 or more sorts after ASCII whatever the sign of char.
  EXPECT_EQ(keys, (std::vector<std::string>{"width_32", "width_32_default", "z", "\xc3\xa9"}));
  EXPECT_EQ(table.at("width_32"), "a");
  EXPECT_EQ(table.at("width_32_default"), "b");
}

TEST_F(MapperTest, TimeAndEnumerationKeysAreOrderedByValue) {
  SETMAP_MAP<BIG_TIME, int> times;
  SETMAP_MAPPER<BIG_TIME, int>{&times}(setmap_clock_time("1000 ps"), 5)(setmap_clock_time("200 ps"), 1);
  EXPECT_EQ(times.begin()->first, ps("200 ps"));
  EXPECT_EQ(times.at(ps("1 ns")), 5);

  SETMAP_MAP<CDB_C_CNT_IN_SRC_ENUM, int> enums;
  SETMAP_MAPPER<CDB_C_CNT_IN_SRC_ENUM, int>{&enums}(CDB_C_CNT_IN_SRC_ENUM(2), 2)(CDB_C_CNT_IN_SRC_ENUM(-1), 7);
  EXPECT_EQ(enums.begin()->first, CDB_C_CNT_IN_SRC_ENUM(-1));
}

TEST_F(MapperTest, SizeCheckReportsTheTableOfARepeatedKey) {
  SETMAP_CLOCK_TABLE<int> table;
  SETMAP_MAPPER<int, int>{&table}(5, 1)(5, 2);
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] {
    setmap_clock_check_rows(table, 2, "Invalid mapping generated for m_cga_int_test_to_bcm_value",
                            SETMAP_SITE{"tests/clock_test.cpp", 7});
  });
  EXPECT_EQ(error.text(), "Invalid mapping generated for m_cga_int_test_to_bcm_value");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), "tests/clock_test.cpp");
  EXPECT_EQ(error.line(), 7);
  EXPECT_NO_THROW(setmap_clock_check_rows(table, 1, "unused", SETMAP_SITE{"tests/clock_test.cpp", 8}));
}

class ClockTest : public setmap_test::ModelTest {
 protected:
  ClockTest() : ModelTest("pll0") {}
};

// A setting of one kind on the atom: a time text, or an enumeration value.
struct SETTING {
  int cga_id;
  const char* time;  // null for an enumeration
  int value;
};

void store(CDB_ATOM_NODE& atom, const SETTING& setting) {
  if (setting.time != nullptr) {
    atom.set_time(setting.cga_id, ps(setting.time));
  } else {
    atom.set_enum(setting.cga_id, setting.value);
  }
}

std::string read_line(const SETTING& setting, bool found) {
  return std::string(setting.time != nullptr ? "get_time_data" : "get_enum_data") + " pll0 " +
         std::to_string(setting.cga_id) + (found ? " -> true" : " -> false");
}

struct LANDMARK {
  int type;
  const char* model;
  SETTING setting;
  unsigned long code;
};

const LANDMARK LANDMARKS[] = {
    {3433, TIME_CLASS, {22, "800 ps", 0}, 4},
    {3432, TIME_CLASS, {23, "150 ps", 0}, 3},
    {3420, ENUM_CLASS, {5023, nullptr, 1}, 1},
    {3429, ENUM_CLASS, {5022, nullptr, 3}, 3},
};

TEST_F(ClockTest, CounterLandmarksReadTheirSettingAndWriteTheCode) {
  for (const LANDMARK& landmark : LANDMARKS) {
    SCOPED_TRACE(landmark.type);
    streams.clear();
    store(atom, landmark.setting);
    setmap_test::MODEL_PTR model = model_for(landmark.type, 2);
    ASSERT_EQ(outcome_name(model.get()), landmark.model);
    EXPECT_EQ(model->query_atom(), 1);
    const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats("SETMAP");
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(landmark.setting, true),
                                        "mux_select 2 " + std::to_string(landmark.code)}));
    EXPECT_EQ(writes_of(streams), LOG{"value 2 " + std::to_string(landmark.code)});
    // An enumeration holder is made for the read and freed after the write.
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, before.live_allocations);
  }
}

struct TABLE_CASE {
  int type;
  std::vector<std::pair<SETTING, unsigned long>> rows;
};

TEST_F(ClockTest, EveryRowOfTheCounterTablesWritesItsCode) {
  const TABLE_CASE cases[] = {
      {3432, {{{23, "0 ps", 0}, 0}, {{23, "50 ps", 0}, 1}, {{23, "100 ps", 0}, 2}, {{23, "150 ps", 0}, 3}}},
      {3433,
       {{{22, "0 ps", 0}, 0},
        {{22, "200 ps", 0}, 1},
        {{22, "400 ps", 0}, 2},
        {{22, "600 ps", 0}, 3},
        {{22, "800 ps", 0}, 4},
        {{22, "1000 ps", 0}, 5},
        {{22, "1 ns", 0}, 5}}},
      {3420, {{{5023, nullptr, 0}, 0}, {{5023, nullptr, 1}, 1}}},
      {3429, {{{5022, nullptr, 0}, 0}, {{5022, nullptr, 1}, 1}, {{5022, nullptr, 2}, 2}, {{5022, nullptr, 3}, 3}}},
  };
  for (const TABLE_CASE& table_case : cases) {
    SCOPED_TRACE(table_case.type);
    streams.clear();
    // One model serves every atom: nothing is kept between them.
    setmap_test::MODEL_PTR model = model_for(table_case.type, 6);
    ASSERT_NE(model, nullptr);
    LOG expected;
    for (const auto& row : table_case.rows) {
      store(atom, row.first);
      model->process_atom(&atom, streams);
      expected.push_back("value 6 " + std::to_string(row.second));
    }
    EXPECT_EQ(writes_of(streams), expected);
  }
}

struct MISS {
  int type;
  SETTING setting;
  const char* text;
  const char* file;
};

TEST_F(ClockTest, ValuesWithoutAnExactRowAreReported) {
  const MISS misses[] = {
      // No rounding to the nearest row, and no row of the other table.
      {3432, {23, "75 ps", 0}, "rslt_iter != m_cga_time_c_cnt_fine_dly_to_bcm_value.end()", TIME_FILE},
      {3432, {23, "200 ps", 0}, "rslt_iter != m_cga_time_c_cnt_fine_dly_to_bcm_value.end()", TIME_FILE},
      {3433, {22, "1200 ps", 0}, "rslt_iter != m_cga_time_c_cnt_coarse_dly_to_bcm_value.end()", TIME_FILE},
      {3420, {5023, nullptr, 2}, "rslt_iter != m_cdb_pll_c_cnt_fpll_src_enum_to_int.end()", ENUM_FILE},
      {3429, {5022, nullptr, 4}, "rslt_iter != m_cdb_c_cnt_in_src_enum_to_int.end()", ENUM_FILE},
      // A holder left at its initial -1.
      {3420, {5023, nullptr, -1}, "rslt_iter != m_cdb_pll_c_cnt_fpll_src_enum_to_int.end()", ENUM_FILE},
      {3429, {5022, nullptr, -1}, "rslt_iter != m_cdb_c_cnt_in_src_enum_to_int.end()", ENUM_FILE},
  };
  for (const MISS& miss : misses) {
    SCOPED_TRACE(miss.text);
    streams.clear();
    store(atom, miss.setting);
    setmap_test::MODEL_PTR model = model_for(miss.type, 2);
    ASSERT_NE(model, nullptr);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), miss.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), miss.file);
    EXPECT_GT(error.line(), 0);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(miss.setting, true)}));
    EXPECT_TRUE(streams.writes().empty());
  }
}

struct CLASS_CASE {
  int type;
  const char* model;
  const char* file;
  SETTING setting;
};

const CLASS_CASE CLASSES[] = {
    {3432, TIME_CLASS, TIME_FILE, {23, "50 ps", 0}},
    {3420, ENUM_CLASS, ENUM_FILE, {5023, nullptr, 1}},
};

TEST_F(ClockTest, AtomWithoutIndexIsSkippedSilentlyWhateverTheType) {
  for (const CLASS_CASE& model_class : CLASSES) {
    SCOPED_TRACE(model_class.model);
    store(atom, model_class.setting);
    setmap_test::MODEL_PTR model = model_for(model_class.type, -1);
    ASSERT_NE(model, nullptr);
    for (int type : {model_class.type, 9999}) {
      arch_group.set_type(type);
      asmhost::clear_call_log();
      const long attempts = asmhost::mem_allocation_attempts();
      model->process_atom(&atom, streams);
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> -1"}));
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
    }
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(ClockTest, UnservedTypeIsReportedBeforeAnyHolderOrRead) {
  for (const CLASS_CASE& model_class : CLASSES) {
    SCOPED_TRACE(model_class.model);
    store(atom, model_class.setting);
    setmap_test::MODEL_PTR model = model_for(model_class.type, 2);
    ASSERT_NE(model, nullptr);
    // 3421 lies between the served types of both classes.
    arch_group.set_type(3421);
    const long attempts = asmhost::mem_allocation_attempts();
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), std::string("unknown arch_type for ") + model_class.model + " archgroup");
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), model_class.file);
    EXPECT_GT(error.line(), 0);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2"}));
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(ClockTest, FailedReadIsReportedForEachKind) {
  const struct {
    int type;
    const char* text;
    const char* read;
  } cases[] = {
      {3433, "Failed to get time data from atom.", "get_time_data pll0 22 -> false"},
      {3429, "Failed to get enum data from atom.", "get_enum_data pll0 5022 -> false"},
  };
  for (const auto& failed : cases) {
    SCOPED_TRACE(failed.text);
    // The setting is stored under another kind only.
    atom.set_int(22, 800);
    atom.set_int(5022, 3);
    setmap_test::MODEL_PTR model = model_for(failed.type, 2);
    ASSERT_NE(model, nullptr);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), failed.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", failed.read}));
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(ClockTest, FailedHolderAllocationIsReportedBeforeTheRead) {
  atom.set_enum(5023, 1);
  setmap_test::MODEL_PTR model = model_for(3420, 2);
  ASSERT_NE(model, nullptr);
  asmhost::mem_fail_class("ZEL_ENUM_TYPE");
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
  asmhost::mem_fail_class(nullptr);
  EXPECT_EQ(error.text(), "enum_base != NULL");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), ENUM_FILE);
  EXPECT_GT(error.line(), 0);
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2"}));
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(ClockTest, EnumReadMakesOneHolderAndFreesIt) {
  atom.set_enum(5022, 2);
  setmap_test::MODEL_PTR model = model_for(3429, 4);
  ASSERT_NE(model, nullptr);
  const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats("SETMAP");
  model->process_atom(&atom, streams);
  const asmhost::MEM_MODULE_STATS after = asmhost::mem_stats("SETMAP");
  EXPECT_EQ(after.total_allocations, before.total_allocations + 1);
  EXPECT_EQ(after.live_allocations, before.live_allocations);
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  EXPECT_EQ(writes_of(streams), LOG{"value 4 2"});
}

TEST_F(ClockTest, ConstructorThatFailsMidFillLetsTheExceptionThroughAndFreesEverything) {
  // The object, then one map node per row: 4 + 6 for the time class, 2 + 4 for the enum class.
  const struct {
    int type;
    long nodes;
  } cases[] = {{3432, 10}, {3420, 6}};
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.type);
    const ASMDB_ARCH_GROUP_BASE descriptor(failing.type, 0);
    const asmhost::MEM_MODULE_STATS start = asmhost::mem_stats("SETMAP");
    asmhost::mem_fail_nth(1);
    EXPECT_EQ(make_model(descriptor), nullptr);
    long thrown = 0;
    for (long k = 2; k < 100; ++k) {
      asmhost::mem_fail_nth(k);
      try {
        const setmap_test::MODEL_PTR model = make_model(descriptor);
        asmhost::mem_fail_reset();
        EXPECT_NE(model, nullptr);
        break;
      } catch (const std::bad_alloc&) {
        ++thrown;
      }
      EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, start.live_allocations) << "allocation " << k;
    }
    EXPECT_EQ(thrown, failing.nodes);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, start.live_allocations);
  }
}

}  // namespace
