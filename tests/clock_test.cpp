// The clock models: the table filler, the shared algorithm in its four kinds and the fourteen classes.
#include <cctype>
#include <map>
#include <new>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "big_time.h"
#include "cga_interface.h"
#include "setmap_clock.h"
#include "setmap_mapper.h"
#include "setmap_test_support.h"
#include "zel_enum.h"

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

// The text carries its own unit, so "1 ns" is accepted as well and equals "1000 ps".
BIG_TIME ps(const char* text) { return BIG_TIME(text, true); }

// The filler on its own, over maps of the library's allocator.
using MapperTest = HostTest;

TEST_F(MapperTest, RowsAreStoredInKeyOrder) {
  SETMAP_MAP<int, int> table;
  // Each call in the chain adds one row through the pointer to the table; the temporary filler is
  // gone at the end of the statement and the rows remain. No row is made for the missing key 3.
  SETMAP_MAPPER<int, int>{&table}(1, 0)(2, 1)(4, 3);
  EXPECT_EQ(table, (SETMAP_MAP<int, int>{{1, 0}, {2, 1}, {4, 3}}));
  EXPECT_EQ(table.count(3), 0u);
}

// A later row replaces an earlier one, where a plain map insert would keep the first. Nothing is
// reported at this point; the table just ends up one row short, which is what the row count check
// looks for.
TEST_F(MapperTest, RepeatedKeyKeepsTheLastValue) {
  SETMAP_MAP<int, int> table;
  SETMAP_MAPPER<int, int>{&table}(5, 1)(5, 2);
  EXPECT_EQ(table, (SETMAP_MAP<int, int>{{5, 2}}));
}

TEST_F(MapperTest, StringKeysAreOrderedByteWise) {
  SETMAP_MAP<SETMAP_STRING, SETMAP_STRING> table;
  using FILLER = SETMAP_MAPPER<SETMAP_STRING, SETMAP_STRING>;
  // The rows are given out of order on purpose. A key that is the beginning of another sorts
  // before it, so "width_32" comes before "width_32_default".
  FILLER{&table}("width_32_default", "b")("\xc3\xa9", "c")("width_32", "a")("z", "d");
  std::vector<std::string> keys;
  for (const auto& row : table) keys.emplace_back(row.first.c_str());
  // A byte of 0x80 or more sorts after ASCII whatever the sign of char.
  EXPECT_EQ(keys, (std::vector<std::string>{"width_32", "width_32_default", "z", "\xc3\xa9"}));
  EXPECT_EQ(table.at("width_32"), "a");
  EXPECT_EQ(table.at("width_32_default"), "b");
}

// Ordered as text, "1000 ps" would come before "200 ps"; as times 200 ps is first. The lookup of 1
// ns finds the row stored for 1000 ps because keys compare by value. Enumeration keys compare as
// signed numbers, with -1 before 2.
TEST_F(MapperTest, TimeAndEnumerationKeysAreOrderedByValue) {
  SETMAP_MAP<BIG_TIME, int> times;
  SETMAP_MAPPER<BIG_TIME, int>{&times}(setmap_clock_time("1000 ps"), 5)(setmap_clock_time("200 ps"), 1);
  EXPECT_EQ(times.begin()->first, ps("200 ps"));
  EXPECT_EQ(times.at(ps("1 ns")), 5);

  SETMAP_MAP<CDB_C_CNT_IN_SRC_ENUM, int> enums;
  SETMAP_MAPPER<CDB_C_CNT_IN_SRC_ENUM, int>{&enums}(CDB_C_CNT_IN_SRC_ENUM(2), 2)(CDB_C_CNT_IN_SRC_ENUM(-1), 7);
  EXPECT_EQ(enums.begin()->first, CDB_C_CNT_IN_SRC_ENUM(-1));
}

// Two rows were given under one key, so the table holds 1 where 2 were announced. The error
// carries the caller's text and site unchanged, which is how a fault leads back to its table. With
// 1 announced the same table passes.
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
  // This is the atom's name, which the expected call logs repeat in their index and read lines.
  ClockTest() : ModelTest("pll0") {}
};

using asmhost::SETTING_KIND;

// A setting of one kind on the atom.
struct SETTING {
  SETTING_KIND kind;
  int cga_id;
  int value;                   // the enumeration value, the integer or the bool
  const char* time = nullptr;  // the time text
};

SETTING enumeration(int cga_id, int value) { return {SETTING_KIND::ENUM, cga_id, value}; }
SETTING time_of(int cga_id, const char* text) { return {SETTING_KIND::TIME, cga_id, 0, text}; }
SETTING integer(int cga_id, int value) { return {SETTING_KIND::INT, cga_id, value}; }
SETTING flag(int cga_id, bool value) { return {SETTING_KIND::BOOL, cga_id, value ? 1 : 0}; }

// The atom is shared by all cases of a test, so settings from earlier cases stay on it. Cases that
// use an id twice, such as 496 with true and then false, rely on the later value replacing the
// earlier one.
void store(asmhost::ATOM& atom, const SETTING& setting) {
  switch (setting.kind) {
    case SETTING_KIND::ENUM:
      atom.set_enum(setting.cga_id, setting.value);
      break;
    case SETTING_KIND::TIME:
      atom.set_time(setting.cga_id, ps(setting.time));
      break;
    case SETTING_KIND::INT:
      atom.set_int(setting.cga_id, setting.value);
      break;
    case SETTING_KIND::BOOL:
      atom.set_bool(setting.cga_id, setting.value != 0);
      break;
    default:
      // Other kinds exist, UINT for one, but no case here uses them; one that did would fail the
      // test instead of silently storing nothing.
      ADD_FAILURE() << "no clock setting of kind " << asmhost::setting_kind_name(setting.kind);
  }
}

// Builds the name of the reader's method as the call log writes it, for example get_enum_data. The
// fake reader logs through the same function, so expected and logged lines cannot drift apart.
std::string read_name(SETTING_KIND kind) { return std::string("get_") + asmhost::setting_kind_name(kind) + "_data"; }

// One log line for one read, for example "get_time_data pll0 22 -> true". The last word tells
// whether the atom had the setting under that kind.
std::string read_line(const SETTING& setting, bool found) {
  return read_name(setting.kind) + " pll0 " + std::to_string(setting.cga_id) + (found ? " -> true" : " -> false");
}

// A type, the class the factory must pick for it, one setting and the code that must be written.
// Code and setting value often differ: for type 3410 the enumeration 9 gives 16 and 19 gives 2.
struct LANDMARK {
  int type;
  const char* model;
  SETTING setting;
  unsigned long code;
};

const char* const FPLL_BOOL = "SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT";
const char* const FPLL_ENUM = "SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG";
const char* const FPLL_TIME = "SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG";
const char* const FPLL_INT = "SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT";
const char* const DLLOUT_ENUM = "SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG";
const char* const CLKIN_SW_ENUM = "SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG";
const char* const CLKIN_SW_BOOL = "SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT";
const char* const DPADIV_INT = "SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT";
const char* const EXTCLK_ENUM = "SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG";
const char* const EXTCLK_BOOL = "SETMAP_PL_EXTCLK_CGA_BOOL_TO_BCM_BIT";
const char* const LVDS_TIME = "SETMAP_PL_LVDS_CGA_TIME_TO_BCM_REG";
const char* const LVDS_BOOL = "SETMAP_PL_LVDS_CGA_BOOL_TO_BCM_BIT";

// Rows are chosen where a mix-up would show. Types 3336 and 3337 share a class but have separate
// tables, so 0 gives 4 in one and 4 gives 0 in the other. The order counts as well:
// EnumHolderIsDeletedAfterTheWrite takes the first row of a type.
const LANDMARK LANDMARKS[] = {
    {3433, TIME_CLASS, time_of(22, "800 ps"), 4},
    {3432, TIME_CLASS, time_of(23, "150 ps"), 3},
    {3420, ENUM_CLASS, enumeration(5023, 1), 1},
    {3429, ENUM_CLASS, enumeration(5022, 3), 3},
    // The fixed bool codes beside a plain bool.
    {3344, FPLL_BOOL, flag(496, true), 3},
    {3344, FPLL_BOOL, flag(496, false), 0},
    {3390, FPLL_BOOL, flag(602, true), 0},
    {3390, FPLL_BOOL, flag(602, false), 1},
    {3404, FPLL_BOOL, flag(614, true), 0},
    {3404, FPLL_BOOL, flag(614, false), 1},
    {3345, FPLL_BOOL, flag(514, true), 1},
    {3345, FPLL_BOOL, flag(514, false), 0},
    {3338, CLKIN_SW_BOOL, flag(497, true), 1},
    {3338, CLKIN_SW_BOOL, flag(497, false), 0},
    {3411, EXTCLK_BOOL, flag(499, true), 1},
    {3411, EXTCLK_BOOL, flag(499, false), 0},
    {3418, LVDS_BOOL, flag(641, true), 1},
    {3418, LVDS_BOOL, flag(641, false), 0},
    // Integer tables: a gap in the keys, codes falling as keys rise, negative keys, two ids on one table.
    {3385, FPLL_INT, integer(420, 1350), 6},
    {3388, FPLL_INT, integer(415, 500), 10},
    {3388, FPLL_INT, integer(415, 18000), 0},
    {3400, FPLL_INT, integer(421, -8), 5},
    {3402, FPLL_INT, integer(422, -8), 5},
    {3400, FPLL_INT, integer(421, -19), 7},
    {3400, FPLL_INT, integer(421, 16), 4},
    {3402, FPLL_INT, integer(422, 16), 4},
    {3405, FPLL_INT, integer(423, 2), 11},
    {3368, FPLL_INT, integer(352, 2), 0},
    {3441, DPADIV_INT, integer(424, 4), 3},
    // Time tables, each read by two types.
    {3348, FPLL_TIME, time_of(20, "3000 ps"), 3},
    {3349, FPLL_TIME, time_of(14, "3000 ps"), 3},
    {3365, FPLL_TIME, time_of(15, "150 ps"), 3},
    {3366, FPLL_TIME, time_of(12, "1000 ps"), 5},
    {3414, LVDS_TIME, time_of(16, "100 ps"), 2},
    {3416, LVDS_TIME, time_of(17, "100 ps"), 2},
    {3415, LVDS_TIME, time_of(9, "600 ps"), 3},
    {3417, LVDS_TIME, time_of(13, "600 ps"), 3},
    // Enumeration tables.
    {3399, FPLL_ENUM, enumeration(3522, 2), 2},
    {3401, FPLL_ENUM, enumeration(3523, 0), 0},
    {3413, DLLOUT_ENUM, enumeration(184, 17), 17},
    {3413, DLLOUT_ENUM, enumeration(184, 18), 20},
    {3413, DLLOUT_ENUM, enumeration(184, 22), 28},
    {3336, CLKIN_SW_ENUM, enumeration(5024, 0), 4},
    {3337, CLKIN_SW_ENUM, enumeration(5025, 4), 0},
    {3336, CLKIN_SW_ENUM, enumeration(5024, 8), 12},
    {3337, CLKIN_SW_ENUM, enumeration(5025, 12), 8},
    {3337, CLKIN_SW_ENUM, enumeration(5025, 10), 10},
    {3343, CLKIN_SW_ENUM, enumeration(182, 1), 1},
    {3410, EXTCLK_ENUM, enumeration(181, 9), 16},
    {3410, EXTCLK_ENUM, enumeration(181, 19), 2},
    {3410, EXTCLK_ENUM, enumeration(181, 20), 28},
};

TEST_F(ClockTest, LandmarksReadTheirSettingAndWriteTheCode) {
  for (const LANDMARK& landmark : LANDMARKS) {
    SCOPED_TRACE(testing::Message() << landmark.type << " " << read_line(landmark.setting, true));
    // The same streams serve all rows, so writes left from the previous row would make the
    // comparison below fail.
    streams.clear();
    store(atom, landmark.setting);
    setmap_test::MODEL_PTR model = model_for(landmark.type, 2);
    // Stops the test on a null or wrong model before the pointer is used.
    ASSERT_EQ(outcome_name(model.get()), landmark.model);
    EXPECT_EQ(model->query_atom(), 1);
    // Read after the model is built, so the nodes of its tables are already in the count and only
    // what process_atom leaves behind would make a difference.
    const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats("SETMAP");
    model->process_atom(&atom, streams);
    // The full log is compared, which fixes the order as well as the content: type, index, one
    // read, one write. The index 2 given to model_for comes back as the first number of the write.
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(landmark.setting, true),
                                        "mux_select 2 " + std::to_string(landmark.code)}));
    EXPECT_EQ(writes_of(streams), LOG{"value 2 " + std::to_string(landmark.code)});
    // An enumeration holder is made for the read and freed after the write.
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, before.live_allocations);
  }
}

// The holder of an enumeration read ends after the write, not before it: one landmark of each ENUM class.
TEST_F(ClockTest, EnumHolderIsDeletedAfterTheWrite) {
  // Adds a line for the end of a holder to the call log. The expected log is therefore one line
  // longer than in the test above, and the place of that line proves the order.
  asmhost::set_holder_log_enabled(true);
  for (const int type : {3420, 3399, 3413, 3336}) {
    const LANDMARK* landmark = nullptr;
    for (const LANDMARK& candidate : LANDMARKS) {
      // Keeps the first match only; type 3413, for one, has several rows.
      if (candidate.type == type && landmark == nullptr) landmark = &candidate;
    }
    ASSERT_NE(landmark, nullptr);
    SCOPED_TRACE(type);
    store(atom, landmark->setting);
    setmap_test::MODEL_PTR model = model_for(type, 2);
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(landmark->setting, true),
                                        "mux_select 2 " + std::to_string(landmark->code), "destruct ZEL_ENUM_BASE"}));
  }
}

// Settings for one type, each with the code it must write.
struct TABLE_CASE {
  int type;
  std::vector<std::pair<SETTING, unsigned long>> rows;
};

TEST_F(ClockTest, EveryRowOfTheCounterTablesWritesItsCode) {
  const TABLE_CASE cases[] = {
      {3432,
       {{time_of(23, "0 ps"), 0}, {time_of(23, "50 ps"), 1}, {time_of(23, "100 ps"), 2}, {time_of(23, "150 ps"), 3}}},
      {3433,
       {{time_of(22, "0 ps"), 0},
        {time_of(22, "200 ps"), 1},
        {time_of(22, "400 ps"), 2},
        {time_of(22, "600 ps"), 3},
        {time_of(22, "800 ps"), 4},
        {time_of(22, "1000 ps"), 5},
        {time_of(22, "1 ns"), 5}}},
      {3420, {{enumeration(5023, 0), 0}, {enumeration(5023, 1), 1}}},
      {3429,
       {{enumeration(5022, 0), 0}, {enumeration(5022, 1), 1}, {enumeration(5022, 2), 2}, {enumeration(5022, 3), 3}}},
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
      // Writes pile up in the streams over all atoms of a type, so the expected list grows along
      // and is compared once at the end. The leading 6 is the index given to model_for.
      expected.push_back("value 6 " + std::to_string(row.second));
    }
    EXPECT_EQ(writes_of(streams), expected);
  }
}

// One type for each class, with a setting that has a row in its table. The file is the path the
// class reports in its errors, and it differs from class to class.
struct CLASS_CASE {
  int type;
  const char* model;
  const char* file;
  SETTING setting;
};

const CLASS_CASE CLASSES[] = {
    {3432, TIME_CLASS, TIME_FILE, time_of(23, "50 ps")},
    {3420, ENUM_CLASS, ENUM_FILE, enumeration(5023, 1)},
    {3344, FPLL_BOOL, "comp/setmap/setmap_korvan_pl_fpll_bool_auto_generated_asm.cpp", flag(496, true)},
    {3346, FPLL_ENUM, "comp/setmap/setmap_korvan_pl_fpll_enum_auto_generated_asm.cpp", enumeration(186, 1)},
    {3348, FPLL_TIME, "comp/setmap/setmap_korvan_pl_fpll_time_auto_generated_asm.cpp", time_of(20, "0 ps")},
    {3368, FPLL_INT, "comp/setmap/setmap_korvan_pl_fpll_int_auto_generated_asm.cpp", integer(352, 1)},
    {3413, DLLOUT_ENUM, "comp/setmap/setmap_korvan_pl_dllout_enum_auto_generated_asm.cpp", enumeration(184, 0)},
    {3336, CLKIN_SW_ENUM, "comp/setmap/setmap_korvan_pl_clkin_sw_enum_auto_generated_asm.cpp", enumeration(5024, 0)},
    {3338, CLKIN_SW_BOOL, "comp/setmap/setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.cpp", flag(497, true)},
    {3441, DPADIV_INT, "comp/setmap/setmap_korvan_pl_dpadiv_int_auto_generated_asm.cpp", integer(424, 1)},
    {3410, EXTCLK_ENUM, "comp/setmap/setmap_korvan_pl_extclk_enum_auto_generated_asm.cpp", enumeration(181, 0)},
    {3411, EXTCLK_BOOL, "comp/setmap/setmap_korvan_pl_extclk_bool_auto_generated_asm.cpp", flag(499, true)},
    {3414, LVDS_TIME, "comp/setmap/setmap_korvan_pl_lvds_time_auto_generated_asm.cpp", time_of(16, "0 ps")},
    {3418, LVDS_BOOL, "comp/setmap/setmap_korvan_pl_lvds_bool_auto_generated_asm.cpp", flag(641, true)},
};

// The failure recorded here does not stop the test, so the first row is returned to give the
// caller a valid reference to go on with.
const CLASS_CASE& class_case(const std::string& model) {
  for (const CLASS_CASE& model_class : CLASSES) {
    if (model == model_class.model) return model_class;
  }
  ADD_FAILURE() << "no class case for " << model;
  return CLASSES[0];
}

// The text names the table that was searched, so a case also proves which table the type uses.
struct MISS {
  int type;
  SETTING setting;
  const char* text;
};

// Only exact keys count. 75 ps lies between the rows 50 and 100 and is refused, not rounded; 200
// ps is refused for type 3432 although the table of type 3433, in the same class, has it. Likewise
// -8 has a row for type 3400 and -9 has none.
TEST_F(ClockTest, ValuesWithoutAnExactRowAreReported) {
  const MISS misses[] = {
      // No rounding to the nearest row, and no row of the other table.
      {3432, time_of(23, "75 ps"), "rslt_iter != m_cga_time_c_cnt_fine_dly_to_bcm_value.end()"},
      {3432, time_of(23, "200 ps"), "rslt_iter != m_cga_time_c_cnt_fine_dly_to_bcm_value.end()"},
      {3433, time_of(22, "1200 ps"), "rslt_iter != m_cga_time_c_cnt_coarse_dly_to_bcm_value.end()"},
      {3354, time_of(11, "200 ps"), "rslt_iter != m_cga_time_pll_n_cnt_fine_dly_to_bcm_value.end()"},
      {3349, time_of(14, "2500 ps"), "rslt_iter != m_cga_time_pll_ref_buf_dly_to_bcm_value.end()"},
      {3414, time_of(16, "200 ps"), "rslt_iter != m_cga_time_pll_lvdsclk_fine_dly_to_bcm_value.end()"},
      {3417, time_of(13, "1200 ps"), "rslt_iter != m_cga_time_pll_lvdsclk_coarse_dly_to_bcm_value.end()"},
      // The gaps of the integer tables, and negative keys without a row.
      {3385, integer(420, 1200), "rslt_iter != m_cga_int_pll_vctrl_test_voltage_to_bcm_value.end()"},
      {3388, integer(415, 3000), "rslt_iter != m_cga_int_pll_bwctrl_to_bcm_value.end()"},
      {3400, integer(421, -9), "rslt_iter != m_cga_int_vccd0g_output_to_bcm_value.end()"},
      {3402, integer(422, -1), "rslt_iter != m_cga_int_vccd0g_output_to_bcm_value.end()"},
      {3405, integer(423, 4), "rslt_iter != m_cga_int_vccm1g_tap_to_bcm_value.end()"},
      {3441, integer(424, 3), "rslt_iter != m_cga_int_pll_vcoph_div_to_bcm_value.end()"},
      // Enumeration values past their tables; the two clock-input types have a table each.
      {3420, enumeration(5023, 2), "rslt_iter != m_cdb_pll_c_cnt_fpll_src_enum_to_int.end()"},
      {3429, enumeration(5022, 4), "rslt_iter != m_cdb_c_cnt_in_src_enum_to_int.end()"},
      {3399, enumeration(3522, 3), "rslt_iter != m_cdb_vccd0g_atb_enum_to_int.end()"},
      {3413, enumeration(184, 23), "rslt_iter != m_cdb_pll_dll_src_enum_to_int.end()"},
      {3336, enumeration(5024, 13), "rslt_iter != m_cdb_pll_clkin_0_src_enum_to_int.end()"},
      {3337, enumeration(5025, 13), "rslt_iter != m_cdb_pll_clkin_1_src_enum_to_int.end()"},
      {3410, enumeration(181, 21), "rslt_iter != m_cdb_pll_extclk_cnt_src_enum_to_int.end()"},
      // A holder left at its initial -1.
      {3420, enumeration(5023, -1), "rslt_iter != m_cdb_pll_c_cnt_fpll_src_enum_to_int.end()"},
      {3429, enumeration(5022, -1), "rslt_iter != m_cdb_c_cnt_in_src_enum_to_int.end()"},
  };
  for (const MISS& miss : misses) {
    SCOPED_TRACE(testing::Message() << miss.type << " " << miss.text);
    streams.clear();
    store(atom, miss.setting);
    setmap_test::MODEL_PTR model = model_for(miss.type, 2);
    ASSERT_NE(model, nullptr);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), miss.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), class_case(outcome_name(model.get())).file);
    EXPECT_GT(error.line(), 0);
    // The log ends with a successful read, so the miss is found after the value arrives and before
    // anything is written.
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(miss.setting, true)}));
    EXPECT_TRUE(streams.writes().empty());
  }
}

// An index of -1 means there is nothing to write for this atom. That is decided before the type is
// looked at, so even the unknown type 9999 causes no error here, although it is fetched first.
TEST_F(ClockTest, AtomWithoutIndexIsSkippedSilentlyWhateverTheType) {
  for (const CLASS_CASE& model_class : CLASSES) {
    SCOPED_TRACE(model_class.model);
    store(atom, model_class.setting);
    setmap_test::MODEL_PTR model = model_for(model_class.type, -1);
    ASSERT_EQ(outcome_name(model.get()), model_class.model);
    for (int type : {model_class.type, 9999}) {
      // Changed only after the model exists: the factory picks the class by type, and with 9999 it
      // could not have produced this one.
      arch_group.set_type(type);
      // The loop body runs twice on one model, and the log of the first pass would otherwise be
      // counted in the second.
      asmhost::clear_call_log();
      // Attempts are compared to show that the enumeration classes do not even ask for a holder
      // when the atom is skipped.
      const long attempts = asmhost::mem_allocation_attempts();
      model->process_atom(&atom, streams);
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> -1"}));
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
    }
    EXPECT_TRUE(streams.writes().empty());
  }
}

// The type is looked up once the index is known to be valid and before anything is read. The log
// therefore stops after the index line, and the error names the class that was asked.
TEST_F(ClockTest, UnservedTypeIsReportedBeforeAnyHolderOrRead) {
  for (const CLASS_CASE& model_class : CLASSES) {
    SCOPED_TRACE(model_class.model);
    store(atom, model_class.setting);
    setmap_test::MODEL_PTR model = model_for(model_class.type, 2);
    ASSERT_EQ(outcome_name(model.get()), model_class.model);
    // 3421 lies among the clock types but no class serves it.
    arch_group.set_type(3421);
    // Unchanged attempts show that an enumeration class rejects the type before it creates its
    // holder.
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
    SETTING setting;
    const char* text;
  } cases[] = {
      {3433, time_of(22, "800 ps"), "Failed to get time data from atom."},
      {3429, enumeration(5022, 3), "Failed to get enum data from atom."},
      {3385, integer(420, 450), "Failed to get int data from atom."},
      {3441, integer(424, 1), "Failed to get int data from atom."},
      {3344, flag(496, true), "Failed to get bool data from atom."},
      {3419, flag(640, true), "Failed to get bool data from atom."},
  };
  for (const auto& failed : cases) {
    SCOPED_TRACE(failed.text);
    // The setting is stored under another kind only.
    const SETTING_KIND other = failed.setting.kind == SETTING_KIND::INT ? SETTING_KIND::ENUM : SETTING_KIND::INT;
    // The value 1 is what gets stored. The time text only fills the last field, since the other
    // kind is never TIME here.
    store(atom, SETTING{other, failed.setting.cga_id, 1, "1 ps"});
    setmap_test::MODEL_PTR model = model_for(failed.type, 2);
    ASSERT_NE(model, nullptr);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), failed.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), class_case(outcome_name(model.get())).file);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2", read_line(failed.setting, false)}));
    EXPECT_TRUE(streams.writes().empty());
  }
}

// A reader that answers every read with true and leaves its output as the model preset it;
// it notes the class of each enumeration holder.
class UNCHANGED_READER : public asmhost::SETTING_READER {
 public:
  bool get_bool_data(CDB_ATOM_NODE* atom, int cga_id, bool*) override {
    return answer(SETTING_KIND::BOOL, atom, cga_id);
  }
  bool get_enum_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_ENUM_BASE* out) override {
    // typeid on the dereferenced pointer gives the dynamic type, so this notes the concrete
    // ZEL_ENUM_TYPE and not the base class in the signature.
    holder = setmap_test::type_name(typeid(*out));
    return answer(SETTING_KIND::ENUM, atom, cga_id);
  }
  bool get_int_data(CDB_ATOM_NODE* atom, int cga_id, int*) override { return answer(SETTING_KIND::INT, atom, cga_id); }
  bool get_time_data(CDB_ATOM_NODE* atom, int cga_id, BIG_TIME*) override {
    return answer(SETTING_KIND::TIME, atom, cga_id);
  }

  // Keeps the last holder class seen. Bool, integer and time reads do not touch it, so a caller
  // that looks at several models clears it in between.
  std::string holder;

 private:
  // Answering true without touching the output makes the model carry on with its own preset as if
  // it had been read. The line ends in "unchanged" to tell it from a read by the host's reader.
  static bool answer(SETTING_KIND kind, CDB_ATOM_NODE* atom, int cga_id) {
    asmhost::log_call(read_name(kind) + " " + asmhost::ATOM::name_of(*atom) + " " + std::to_string(cga_id) +
                      " -> unchanged");
    return true;
  }
};

// The same model handles the atom twice: first with a real read, which writes the stored value's
// code, then with a reader that leaves the output alone. If the model kept the first value, the
// second pass would write the first code again. For type 3404 the preset false gives 1 where the
// stored true gave 0.
TEST_F(ClockTest, ValueLeftAsPresetMissesOrWritesThePresetsCodeNeverAStaleOne) {
  const struct {
    int type;
    SETTING setting;
    unsigned long code;
    const char* then;  // the miss text, or null when the preset has a row
    unsigned long preset_code;
  } cases[] = {
      {3360, enumeration(180, 3), 3, "rslt_iter != m_cdb_pll_m_cnt_in_src_enum_to_int.end()", 0},
      {3396, integer(414, 9), 9, "rslt_iter != m_cga_int_pll_atb_to_bcm_value.end()", 0},
      {3400, integer(421, -8), 5, "rslt_iter != m_cga_int_vccd0g_output_to_bcm_value.end()", 0},
      // The all-zero time is "0 ps", which every time table holds.
      {3349, time_of(14, "4000 ps"), 4, nullptr, 0},
      {3345, flag(514, true), 1, nullptr, 0},
      {3404, flag(614, true), 0, nullptr, 1},
  };
  for (const auto& unchanged : cases) {
    SCOPED_TRACE(unchanged.type);
    streams.clear();
    store(atom, unchanged.setting);
    setmap_test::MODEL_PTR model = model_for(unchanged.type, 2);
    ASSERT_NE(model, nullptr);
    model->process_atom(&atom, streams);
    UNCHANGED_READER reader;
    // The reader pointer is static and shared by all models, while the replacement lives only for
    // this turn of the loop. The old pointer has to be put back before the replacement is
    // destroyed.
    CGA_INTERFACE* const host_reader = ASM_MODEL::s_cga_interface;
    ASM_MODEL::s_cga_interface = &reader;
    asmhost::clear_call_log();
    if (unchanged.then != nullptr) {
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(error.text(), unchanged.then);
      // The single write is from the first pass; the second one missed its row and wrote nothing.
      EXPECT_EQ(writes_of(streams), LOG{"value 2 " + std::to_string(unchanged.code)});
    } else {
      model->process_atom(&atom, streams);
      EXPECT_EQ(writes_of(streams),
                (LOG{"value 2 " + std::to_string(unchanged.code), "value 2 " + std::to_string(unchanged.preset_code)}));
    }
    ASM_MODEL::s_cga_interface = host_reader;
    // The log was cleared between the passes, so it covers the second one only: type, index and
    // read for a miss, plus the write when the preset has a row.
    EXPECT_EQ(asmhost::call_log().size(), unchanged.then != nullptr ? 3u : 4u);
  }
}

// The class's kind of setting, from its name.
SETTING_KIND kind_of(const std::string& model) {
  // The kind is looked for between "_CGA_" and "_TO_", so the ending of the name cannot mislead
  // it: SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT gives BOOL. The cast to unsigned char is needed because
  // toupper is undefined for negative values.
  for (SETTING_KIND kind : {SETTING_KIND::ENUM, SETTING_KIND::TIME, SETTING_KIND::INT, SETTING_KIND::BOOL}) {
    std::string word = asmhost::setting_kind_name(kind);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (model.find("_CGA_" + word + "_TO_") != std::string::npos) return kind;
  }
  ADD_FAILURE() << model << " has no kind";
  return SETTING_KIND::UINT;
}

// Tries the whole range of type numbers with the reader that changes nothing, so no setting is
// needed on the atom. What a model does with its preset then tells its kind, its table and the id
// it reads.
TEST_F(ClockTest, EveryClockTypeOfTheFactoryReadsOneSettingOfItsClassesKind) {
  UNCHANGED_READER reader;
  ASM_MODEL::s_cga_interface = &reader;
  std::map<std::string, std::set<int>> ids;
  std::set<int> false_writes_one;
  int types = 0;
  // The clock types lie in 3336 to 3441.
  for (int type = 3336; type <= 3441; ++type) {
    setmap_test::MODEL_PTR model = model_for(type, 5);
    const std::string name = outcome_name(model.get());
    // Numbers in the range that do not lead to a clock class are passed over and do not count as
    // types.
    if (name.rfind("SETMAP_PL_", 0) != 0) continue;
    SCOPED_TRACE(testing::Message() << type << " " << name);
    ++types;
    const SETTING_KIND kind = kind_of(name);
    streams.clear();
    reader.holder.clear();
    std::string miss;
    try {
      // Whether an error is right depends on the kind, so it is only noted here and judged in the
      // switch below. An empty text stands for a completed write.
      model->process_atom(&atom, streams);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
      miss = error.text();
      EXPECT_EQ(error.file(), class_case(name).file);
    }
    ASSERT_EQ(asmhost::call_log().size(), miss.empty() ? 4u : 3u) << miss;
    // The read: one setting of the class's kind, its id not read by another type of the class.
    const std::string& read = asmhost::call_log()[2];
    ASSERT_EQ(read.rfind(read_name(kind) + " pll0 ", 0), 0u) << read;
    // The 6 skips " pll0 ", two spaces and four letters, to reach the id. stoi stops at the space
    // after the digits.
    const int cga_id = std::stoi(read.substr(read_name(kind).size() + 6));
    // insert reports false for an id already in the set, which exposes two types of one class that
    // read the same setting.
    EXPECT_TRUE(ids[name].insert(cga_id).second) << "cga_id " << cga_id << " read twice";
    switch (kind) {
      case SETTING_KIND::ENUM: {
        // The holder -1 has no row; the holder's enumeration is the one that keys the table.
        ASSERT_EQ(reader.holder.rfind("ZEL_ENUM_TYPE<CDB_", 0), 0u) << reader.holder;
        // Derives the table's name from the holder's class: the prefix and the closing bracket are
        // cut off and the rest is put in lower case. CDB_C_CNT_IN_SRC_ENUM becomes
        // cdb_c_cnt_in_src_enum, so the miss must name m_cdb_c_cnt_in_src_enum_to_int.
        std::string table = reader.holder.substr(std::string("ZEL_ENUM_TYPE<").size());
        table.pop_back();
        for (char& c : table) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(miss, "rslt_iter != m_" + table + "_to_int.end()");
        break;
      }
      case SETTING_KIND::INT:
        // No integer table holds the preset -1.
        EXPECT_EQ(miss.rfind("rslt_iter != m_cga_int_", 0), 0u) << miss;
        break;
      case SETTING_KIND::TIME:
        // The preset time of zero has a row with code 0 in each time table; the 5 is the index
        // given to model_for.
        EXPECT_EQ(writes_of(streams), LOG{"value 5 0"});
        break;
      default:
        ASSERT_TRUE(miss.empty()) << miss;
        ASSERT_EQ(streams.writes().size(), 1u);
        // The preset is false, which normally writes 0. The ids collected here are those whose
        // bool is written inverted.
        if (streams.writes()[0].value == 1) false_writes_one.insert(cga_id);
        EXPECT_LE(streams.writes()[0].value, 1u);
    }
  }
  // These totals change when the factory gains or loses a clock type, and they also keep the loop
  // from passing because it skipped everything.
  EXPECT_EQ(types, 79);
  EXPECT_EQ(ids.size(), 14u);
  // The same two ids appear in LANDMARKS under types 3390 and 3404, where false gives 1 and true
  // gives 0.
  EXPECT_EQ(false_writes_one, (std::set<int>{602, 614}));
}

TEST_F(ClockTest, FailedHolderAllocationIsReportedBeforeTheRead) {
  atom.set_enum(5023, 1);
  setmap_test::MODEL_PTR model = model_for(3420, 2);
  ASSERT_NE(model, nullptr);
  // Set after the model is built, so only the holder that process_atom makes can be hit.
  asmhost::mem_fail_class("ZEL_ENUM_TYPE");
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
  // Switched off before the checks, so the failure does not outlast the one call it is meant for.
  asmhost::mem_fail_class(nullptr);
  EXPECT_EQ(error.text(), "enum_base != NULL");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), ENUM_FILE);
  EXPECT_GT(error.line(), 0);
  // The log has no read line: the holder is created first, and without it there is nothing to read
  // into.
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index pll0 -> 2"}));
  EXPECT_TRUE(streams.writes().empty());
}

// The total rises by one and the live count does not, so the holder is the only allocation of a
// call and is freed before it returns. Equal live bytes confirm that nothing of another size
// stayed behind.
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

// The constructor fills all tables of its class, whatever type it was asked for. Types 3432 and
// 3420 show it: 4 + 6 are the fine and coarse delay rows, and 2 + 4 the rows of both enumeration
// tables. A new table row therefore changes the number here.
TEST_F(ClockTest, ConstructorThatFailsMidFillLetsTheExceptionThroughAndFreesEverything) {
  // The object, then one map node per row of all the class's tables; a bool class has no table.
  const struct {
    int type;
    long nodes;
  } cases[] = {{3432, 4 + 6},
               {3420, 2 + 4},
               {3346, 4 + 2 + 2 + 4 + 4 + 4 + 3 + 3},
               {3348, 6 + 4 + 6},
               {3368, 2 + 4 + 8 + 11 + 2 + 5 + 8 + 16 + 8 + 2 + 4},
               {3413, 23},
               {3336, 13 + 13 + 2 + 2},
               {3441, 3},
               {3410, 21},
               {3414, 4 + 6},
               {3344, 0}};
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.type);
    const asmhost::ARCH_GROUP_DESC descriptor(failing.type, 0);
    const asmhost::MEM_MODULE_STATS start = asmhost::mem_stats("SETMAP");
    // The helper's result has to equal the row count, which ties each table node to one failure
    // let through by the constructor.
    EXPECT_EQ(setmap_test::constructor_allocation_failures(descriptor), failing.nodes);
    // A constructor that throws gets no destructor call for its own object, so this relies on the
    // finished members freeing the nodes they already hold.
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, start.live_allocations);
  }
}

}  // namespace
