// The 10G PCS channel models: enumeration settings with the gearbox width remap, and the FIFO
// thresholds written from unsigned settings.
#include <new>
#include <set>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "astr_strings.h"
#include "cga_interface.h"
#include "setmap_memory.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

const char* const RX_ENUM = "SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR";
const char* const TX_ENUM = "SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR";
const char* const RX_UINT = "SETMAP_HD_PCS10G_RX_CHNL_CGA_UINT_TO_ENUM_STR";
const char* const TX_UINT = "SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR";
const char* const RX_ENUM_FILE = "comp/setmap/setmap_korvan_hd_pcs10g_rx_chnl_enum_auto_generated_asm.cpp";
const char* const TX_ENUM_FILE = "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_enum_auto_generated_asm.cpp";
const char* const RX_UINT_FILE = "comp/setmap/setmap_korvan_hd_pcs10g_rx_chnl_uint_auto_generated_asm.cpp";
const char* const TX_UINT_FILE = "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_uint_auto_generated_asm.cpp";
const char* const RX_WIDTH_ENUM = "CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM";
const char* const TX_WIDTH_ENUM = "CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM";

class Pcs10gTest : public setmap_test::ModelTest {
 protected:
  Pcs10gTest() : ModelTest("p0") {}
};

// The gearbox width settings: type, setting, its enumeration, the map's prefix, the miss text, the file.
struct WIDTH_SETTING {
  int type;
  int cga_id;
  const char* enumeration;
  const char* prefix;
  const char* miss_text;
  const char* file;
};

const WIDTH_SETTING WIDTH_SETTINGS[] = {
    {3739, 7598, RX_WIDTH_ENUM, "idwidth_",
     "Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", RX_ENUM_FILE},
    {3740, 7599, RX_WIDTH_ENUM, "odwidth_",
     "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", RX_ENUM_FILE},
    {3833, 7667, TX_WIDTH_ENUM, "idwidth_",
     "Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM", TX_ENUM_FILE},
    {3834, 7668, TX_WIDTH_ENUM, "odwidth_",
     "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM", TX_ENUM_FILE},
};

// What a tracked string allocates when it receives one text and then another.
long string_allocations(const char* first, const std::string& second) {
  const long before = asmhost::mem_stats(SETMAP_MODULE_NAME).total_allocations;
  SETMAP_STRING value;
  value = first;
  value = second.c_str();
  return asmhost::mem_stats(SETMAP_MODULE_NAME).total_allocations - before;
}

// The user string goes into the call's value string, which becomes the mapped string and is written:
// one holder and one tracked string per call, both freed when it returns.
TEST_F(Pcs10gTest, WidthUserStringsAreWrittenThroughTheirMapAsTheValueString) {
  // The first and last keys, and the one that is another key with more after it.
  for (const WIDTH_SETTING& width : WIDTH_SETTINGS) {
    for (const char* key : {"width_32", "width_32_default", "width_67"}) {
      SCOPED_TRACE(std::to_string(width.type) + " " + key);
      streams.clear();
      asmhost::astr_set_user_string(width.enumeration, 4, key);
      atom.set_enum(width.cga_id, 4);
      setmap_test::MODEL_PTR model = model_for(width.type, 7);
      const std::string written = std::string(width.prefix) + (key + 6);
      const long strings = string_allocations(key, written);
      const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats(SETMAP_MODULE_NAME);
      model->process_atom(&atom, streams);
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index p0 -> 7",
                                          "get_enum_data p0 " + std::to_string(width.cga_id) + " -> true",
                                          "mux_select_cga_enum 7 " + written}));
      const asmhost::MEM_MODULE_STATS after = asmhost::mem_stats(SETMAP_MODULE_NAME);
      EXPECT_EQ(after.total_allocations, before.total_allocations + 1 + strings) << "the holder and the string";
      EXPECT_EQ(after.live_allocations, before.live_allocations);
    }
  }
}

// A value string that cannot grow leaves the call with std::bad_alloc after the read, writes nothing,
// and frees the holder on the way out.
TEST_F(Pcs10gTest, ValueStringThatCannotGrowLeavesTheCallAndFreesTheHolder) {
  const std::string key = "width_32_default" + std::string(40, 'x');  // longer than any short-string buffer
  asmhost::astr_set_user_string(RX_WIDTH_ENUM, 4, key);
  atom.set_enum(7598, 4);
  setmap_test::MODEL_PTR model = model_for(3739, 7);
  const long live = asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations;
  asmhost::mem_fail_class("SETMAP_STL_ALLOCATOR");
  EXPECT_THROW(model->process_atom(&atom, streams), std::bad_alloc);
  asmhost::mem_fail_class(nullptr);
  EXPECT_EQ(asmhost::call_log().back(), "get_enum_data p0 7598 -> true");
  EXPECT_TRUE(streams.writes().empty());
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, live);
}

TEST_F(Pcs10gTest, WidthUserStringThatIsNotExactlyAKeyStopsWithTheClassText) {
  const char* const near_misses[] = {"WIDTH_40",        "Width_40",          "width_4",    "width_",  "width_40 ",
                                     "width_32_defaul", "width_32_default2", "idwidth_40", "width_41"};
  for (const WIDTH_SETTING& width : WIDTH_SETTINGS) {
    std::vector<std::string> texts(std::begin(near_misses), std::end(near_misses));
    texts.push_back("");  // the stand-in's "NAME=value" of an unnamed value
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::to_string(width.type) + " \"" + text + "\"");
      asmhost::astr_clear_user_strings();
      if (!text.empty()) asmhost::astr_set_user_string(width.enumeration, 2, text);
      atom.set_enum(width.cga_id, 2);
      setmap_test::MODEL_PTR model = model_for(width.type, 7);
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(error.text(), width.miss_text);
      EXPECT_EQ(error.module(), "SETMAP");
      EXPECT_EQ(error.file(), width.file);
      EXPECT_EQ(asmhost::call_log().back(), "get_enum_data p0 " + std::to_string(width.cga_id) + " -> true");
      EXPECT_TRUE(streams.writes().empty());
    }
  }
}

TEST_F(Pcs10gTest, EveryEnumTypeReadsItsOwnSettingOfItsChannel) {
  // Each type of a class reads a setting that no other type of it reads, converted as an enumeration
  // of its own channel; the two width types stop instead, as "E=1" is no width key.
  struct CLASS {
    const char* name;
    int first;
    int last;
    const char* prefix;
  };
  for (int id = 7500; id < 12000; ++id) atom.set_enum(id, 1);
  for (const CLASS& c : {CLASS{RX_ENUM, 3738, 3820, "string 3 CDB_HD_PCS10G_RX_CHNL_"},
                         CLASS{TX_ENUM, 3821, 3903, "string 3 CDB_HD_PCS10G_TX_CHNL_"}}) {
    std::set<std::string> reads;
    std::set<std::string> stops;
    for (int type = c.first; type <= c.last; ++type) {
      setmap_test::MODEL_PTR model = model_for(type, 3);
      if (outcome_name(model.get()) != c.name) continue;
      SCOPED_TRACE(type);
      streams.clear();
      try {
        model->process_atom(&atom, streams);
        ASSERT_EQ(streams.writes().size(), 1u);
        EXPECT_EQ(writes_of(streams)[0].rfind(c.prefix, 0), 0u) << writes_of(streams)[0];
        EXPECT_EQ(writes_of(streams)[0].substr(writes_of(streams)[0].size() - 7), "_ENUM=1");
      } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        stops.insert(error.text());
      }
      ASSERT_GE(asmhost::call_log().size(), 3u);
      EXPECT_TRUE(reads.insert(asmhost::call_log()[2]).second) << asmhost::call_log()[2] << " twice";
    }
    EXPECT_EQ(reads.size(), 74u);
    EXPECT_EQ(stops.size(), 2u) << "the IDWIDTH and ODWIDTH texts";
  }
}

// A reader that answers true and leaves its output as it was; installed for its lifetime.
class UNTOUCHING_READER : public asmhost::SETTING_READER {
 public:
  UNTOUCHING_READER() : m_host_reader(ASM_MODEL::s_cga_interface) { ASM_MODEL::s_cga_interface = this; }
  ~UNTOUCHING_READER() override { ASM_MODEL::s_cga_interface = m_host_reader; }
  bool get_enum_data(CDB_ATOM_NODE*, int, ZEL_ENUM_BASE*) override { return true; }
  bool get_cga_uint_data(CDB_ATOM_NODE*, int, unsigned*) override { return true; }

 private:
  CGA_INTERFACE* m_host_reader;
};

TEST_F(Pcs10gTest, ThreeReceiveHoldersStartAtZero) {
  const UNTOUCHING_READER reader;
  const struct {
    int type;
    const char* written;
  } cases[] = {
      {3749, "CDB_HD_PCS10G_RX_CHNL_BLKSYNC_ENUM_INVALID_SH_CNT_ENUM=0"},
      {3762, "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_ENUM_SYNC_ENUM=0"},
      {3763, "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_ENUM_SCRM_ENUM=0"},
      {3748, "CDB_HD_PCS10G_RX_CHNL_BLKSYNC_KNUM_SH_CNT_POSTLOCK_ENUM=-1"},
      {3761, "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_KNUM_SYNC_ENUM=-1"},
      {3764, "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_FLAG_TYPE_ENUM=-1"},
      {3821, "CDB_HD_PCS10G_TX_CHNL_MASTER_CLK_SEL_ENUM=-1"},
      {3903, "CDB_HD_PCS10G_TX_CHNL_FULL_FLAG_TYPE_ENUM=-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    streams.clear();
    model_for(c.type, 2)->process_atom(&atom, streams);
    EXPECT_EQ(writes_of(streams), LOG{std::string("string 2 ") + c.written});
  }
}

TEST_F(Pcs10gTest, UnresolvedAtomMakesNoFurtherHostCall) {
  // Types with a row, and types of other classes inside the class's run.
  const struct {
    int served_type;
    int type;
  } cases[] = {{3739, 3739}, {3739, 3774}, {3833, 3833}, {3833, 3860},
               {3794, 3794}, {3794, 3738}, {3836, 3839}, {3836, 3848}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    setmap_test::MODEL_PTR model = model_for(c.served_type, -1);
    arch_group.set_type(c.type);
    const long attempts = asmhost::mem_allocation_attempts();
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index p0 -> -1"}));
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
  }
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(Pcs10gTest, TypeOfAnotherClassIsReportedAtTheFirstResolvedAtom) {
  const struct {
    int served_type;
    int type;
    const char* text;
    const char* file;
  } cases[] = {
      {3738, 3774, "unknown arch_type for SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", RX_ENUM_FILE},
      {3738, 3797, "unknown arch_type for SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", RX_ENUM_FILE},
      {3738, 3821, "unknown arch_type for SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", RX_ENUM_FILE},
      {3821, 3836, "unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", TX_ENUM_FILE},
      {3821, 3739, "unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", TX_ENUM_FILE},
      {3794, 3836, "unknown arch_type for SETMAP_HD_PCS10G_RX_CHNL_CGA_UINT_TO_ENUM_STR archgroup", RX_UINT_FILE},
      {3836, 3797, "unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR archgroup", TX_UINT_FILE},
      {3836, 3835, "unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR archgroup", TX_UINT_FILE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    setmap_test::MODEL_PTR model = model_for(c.served_type, 1);
    arch_group.set_type(c.type);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), c.text);
    EXPECT_EQ(error.file(), c.file);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index p0 -> 1"}));
  }
  EXPECT_TRUE(streams.writes().empty());
}

// A threshold setting's value and what it writes, or the text it stops with ("" for a write).
struct THRESHOLD_CASE {
  int type;
  unsigned value;
  const char* written;
  const char* stop;
};

const char* const TX_PEMPTY_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PEMPTY";
const char* const TX_PFULL_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PFULL";
const char* const TX_EMPTY_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_EMPTY";
const char* const TX_FULL_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_FULL";
const char* const RX_PEMPTY_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_PEMPTY";
const char* const RX_PFULL_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_PFULL";
const char* const RX_FULL_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_FULL";
const char* const RX_EMPTY_MISS = "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_RX_CHNL_RXFIFO_EMPTY";

const THRESHOLD_CASE THRESHOLD_CASES[] = {
    // Each map's first and last key and the values just outside, on the transmit side.
    {3836, 0, "", TX_PEMPTY_MISS},
    {3836, 1, "pempty1", ""},
    {3836, 10, "pempty10", ""},
    {3836, 11, "", TX_PEMPTY_MISS},
    {3837, 22, "", TX_PFULL_MISS},
    {3837, 23, "pfull23", ""},
    {3837, 28, "pfull28", ""},
    {3837, 29, "", TX_PFULL_MISS},
    {3838, 0, "empty_default", ""},
    {3838, 1, "", TX_EMPTY_MISS},
    {3838, 31, "", TX_EMPTY_MISS},
    {3839, 31, "full_default", ""},
    {3839, 30, "", TX_FULL_MISS},
    {3839, 32, "", TX_FULL_MISS},
    {3839, 0, "", TX_FULL_MISS},
    {3839, 4294967295u, "", TX_FULL_MISS},
    // The receive side: the same maps, its third setting the full and its fourth the empty threshold.
    {3794, 1, "pempty1", ""},
    {3794, 11, "", RX_PEMPTY_MISS},
    {3795, 28, "pfull28", ""},
    {3795, 22, "", RX_PFULL_MISS},
    {3796, 31, "full_default", ""},
    {3796, 0, "", RX_FULL_MISS},
    {3797, 0, "empty_default", ""},
    {3797, 31, "", RX_EMPTY_MISS},
};

TEST_F(Pcs10gTest, ThresholdValuesAreLookedUpExactlyInTheirOwnMap) {
  const struct {
    int type;
    int cga_id;
  } settings[] = {{3794, 547}, {3795, 548}, {3796, 549}, {3797, 550},
                  {3836, 551}, {3837, 552}, {3838, 553}, {3839, 554}};
  for (const THRESHOLD_CASE& c : THRESHOLD_CASES) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value));
    int cga_id = 0;
    for (const auto& setting : settings) {
      if (setting.type == c.type) cga_id = setting.cga_id;
    }
    streams.clear();
    atom.set_uint(cga_id, c.value);
    setmap_test::MODEL_PTR model = model_for(c.type, 8);
    EXPECT_EQ(outcome_name(model.get()), c.type < 3821 ? RX_UINT : TX_UINT);
    const LOG read = {"get_type", "resolve_index p0 -> 8",
                      "get_cga_uint_data p0 " + std::to_string(cga_id) + " -> true"};
    const long allocations = asmhost::mem_stats(SETMAP_MODULE_NAME).total_allocations;
    if (*c.stop == '\0') {
      model->process_atom(&atom, streams);
      LOG expected = read;
      expected.push_back(std::string("mux_select_cga_enum 8 ") + c.written);
      EXPECT_EQ(asmhost::call_log(), expected);
      EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).total_allocations, allocations) << "written from the map";
    } else {
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(error.text(), c.stop);
      EXPECT_EQ(error.file(), c.type < 3821 ? RX_UINT_FILE : TX_UINT_FILE);
      EXPECT_EQ(asmhost::call_log(), read);
      EXPECT_TRUE(streams.writes().empty());
    }
  }
}

TEST_F(Pcs10gTest, FailedThresholdReadStopsWithTheClassText) {
  const struct {
    int type;
    const char* text;
    const char* file;
  } cases[] = {{3796, "Failed to get CGA_UINT data from 10G_RX atom.", RX_UINT_FILE},
               {3838, "Failed to get CGA_UINT data from 10G_TX atom.", TX_UINT_FILE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    atom.set_enum(c.type < 3821 ? 549 : 553, 0);  // the setting is there, but not as an unsigned one
    setmap_test::MODEL_PTR model = model_for(c.type, 8);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), c.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), c.file);
    EXPECT_EQ(asmhost::call_log().back().substr(asmhost::call_log().back().size() - 5), "false");
  }
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(Pcs10gTest, ThresholdLeftUnreadByTheReaderIsZero) {
  // The value starts at 0: the empty threshold's one key, and no partially-empty one.
  const UNTOUCHING_READER reader;
  model_for(3797, 4)->process_atom(&atom, streams);
  model_for(3838, 5)->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), (LOG{"string 4 empty_default", "string 5 empty_default"}));
  setmap_test::MODEL_PTR model = model_for(3836, 6);
  EXPECT_EQ(internal_error_of([&] { model->process_atom(&atom, streams); }).text(), TX_PEMPTY_MISS);
}

TEST_F(Pcs10gTest, ConstructorThatFailsWhileFillingItsMapsFreesEverything) {
  // After the object, every tracked block of the maps can fail: 7 nodes per width map and the two
  // strings of its "_default" row, too long to be held in place; 10 + 6 + 1 + 1 threshold nodes.
  // Every object fills its maps, whatever its type.
  const long map_blocks = 18;
  for (int type : {3745, 3739, 3903, 3794, 3839}) {
    SCOPED_TRACE(type);
    const asmhost::ARCH_GROUP_DESC descriptor(type, 0);
    EXPECT_EQ(setmap_test::constructor_allocation_failures(descriptor), map_blocks);
    const long live = asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations;
    const setmap_test::MODEL_PTR model = make_model(descriptor);
    EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, live + 1 + map_blocks);
  }
}

TEST_F(Pcs10gTest, ModelsAnswerQueryAtom) {
  for (int type : {3738, 3821, 3794, 3836}) EXPECT_EQ(model_for(type, -1)->query_atom(), 1);
}

}  // namespace
