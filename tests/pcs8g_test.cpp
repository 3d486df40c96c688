// The 8G PCS enum-string models: digital receive and transmit paths, aggregate block, PIPE interface top.
#include <set>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::internal_error_of;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

// Checks four models that turn an atom's numeric enum setting into a user string written under the
// atom's index. Each test builds a model through model_for, hands it the shared atom through
// process_atom, and compares the host's call log, which shows what was asked and in which order,
// or the writes collected in streams. One test pins chosen types to exact settings, one sweeps
// whole type ranges, and one changes the group's type under a finished model to reach its error
// paths.
const char* const DIGI_RX = "SETMAP_HD_PCS8G_DIGI_RX_CGA_ENUM_TO_ENUM_STR";
const char* const DIGI_TX = "SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR";
const char* const AGGREGATE = "SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR";
const char* const PIPE_TOP = "SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR";

class Pcs8gTest : public setmap_test::ModelTest {
 protected:
  // The atom appears in the call log as p0, for example in "resolve_index p0 -> 7", so the
  // expected entries below depend on this argument.
  Pcs8gTest() : ModelTest("p0") {}
};

// Ends of the tables, their lowest and highest settings, the first type after each gap and the
// ends of runs that the tables give as ranges.
TEST_F(Pcs8gTest, LandmarkTypesReadTheirSettingAndWriteItsUserString) {
  struct CASE {
    int type;
    const char* model;
    // The id is part of the expected get_enum_data entry. Ids set by earlier cases still hold 3,
    // so the id and not the value tells a wrong setting from the right one.
    int cga_id;
    const char* enumeration;
  };
  const CASE cases[] = {
      {3577, DIGI_RX, 4763, "CDB_HD_PCS8G_DIGI_RX_PCS_BYPASS_ENUM"},
      {3578, DIGI_RX, 4762, "CDB_HD_PCS8G_DIGI_RX_PMA_DW_ENUM"},
      {3582, DIGI_RX, 4829, "CDB_HD_PCS8G_DIGI_RX_WA_PD_POLARITY_ENUM"},
      {3585, DIGI_RX, 4769, "CDB_HD_PCS8G_DIGI_RX_WA_KCHAR_ENUM"},
      {3587, DIGI_RX, 4820, "CDB_HD_PCS8G_DIGI_RX_IBM_INVALID_CODE_ENUM"},
      {3591, DIGI_RX, 4772, "CDB_HD_PCS8G_DIGI_RX_BIT_REVERSAL_ENUM"},
      {3595, DIGI_RX, 4814, "CDB_HD_PCS8G_DIGI_RX_DESKEW_ENUM"},
      {3598, DIGI_RX, 4776, "CDB_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER_ENUM"},
      {3605, DIGI_RX, 4783, "CDB_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER_ENUM"},
      {3608, DIGI_RX, 4785, "CDB_HD_PCS8G_DIGI_RX_RE_BO_ON_WA_ENUM"},
      {3610, DIGI_RX, 4761, "CDB_HD_PCS8G_DIGI_RX_TX_RX_PARALLEL_LOOPBACK_ENUM"},
      {3614, DIGI_RX, 4789, "CDB_HD_PCS8G_DIGI_RX_BIST_VER_ENUM"},
      {3617, DIGI_RX, 4791, "CDB_HD_PCS8G_DIGI_RX_CDR_CTRL_RXVALID_MASK_ENUM"},
      {3619, DIGI_RX, 4792, "CDB_HD_PCS8G_DIGI_RX_EIDLE_ENTRY_SD_ENUM"},
      {3629, DIGI_RX, 4797, "CDB_HD_PCS8G_DIGI_RX_RX_CLK2_ENUM"},
      {3637, DIGI_RX, 4842, "CDB_HD_PCS8G_DIGI_RX_CLOCK_GATE_DW_WA_ENUM"},
      {3655, DIGI_RX, 4764, "CDB_HD_PCS8G_DIGI_RX_POLARITY_INVERSION_ENUM"},
      {3541, DIGI_TX, 4845, "CDB_HD_PCS8G_DIGI_TX_PMA_DW_ENUM"},
      {3551, DIGI_TX, 4855, "CDB_HD_PCS8G_DIGI_TX_PRBS_GEN_ENUM"},
      {3553, DIGI_TX, 4857, "CDB_HD_PCS8G_DIGI_TX_BIST_GEN_ENUM"},
      {3558, DIGI_TX, 4862, "CDB_HD_PCS8G_DIGI_TX_AGG_BLOCK_SEL_ENUM"},
      {3559, DIGI_TX, 4865, "CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION_ENUM"},
      {3561, DIGI_TX, 4869, "CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_COMPENSATION_ENUM"},
      {3562, DIGI_TX, 4866, "CDB_HD_PCS8G_DIGI_TX_BYPASS_PIPELINE_REG_ENUM"},
      {3563, DIGI_TX, 4863, "CDB_HD_PCS8G_DIGI_TX_REVLOOP_BACK_RM_ENUM"},
      {3572, DIGI_TX, 4882, "CDB_HD_PCS8G_DIGI_TX_DYNAMIC_CLK_SWITCH_ENUM"},
      {3576, DIGI_TX, 4872, "CDB_HD_PCS8G_DIGI_TX_TXPCS_URST_ENUM"},
      {3905, AGGREGATE, 4754, "CDB_HD_PCS8G_AGGREGATE_DATA_AGG_BONDING_ENUM"},
      {3906, AGGREGATE, 4756, "CDB_HD_PCS8G_AGGREGATE_PCS_DW_DATAPATH_ENUM"},
      {3907, AGGREGATE, 4752, "CDB_HD_PCS8G_AGGREGATE_XAUI_SM_OPERATION_ENUM"},
      {3911, AGGREGATE, 4759, "CDB_HD_PCS8G_AGGREGATE_AGG_PWDN_ENUM"},
      {3529, PIPE_TOP, 4917, "CDB_HD_PCS8G_PIPE_INTERFACE_TOP_TX_PIPE_ENABLE_ENUM"},
      {3536, PIPE_TOP, 4924, "CDB_HD_PCS8G_PIPE_INTERFACE_TOP_PHYSTATUS_RST_TOGGLE_ENUM"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    // Writes gather in streams from call to call; without this the second case would still see the
    // first one's string.
    streams.clear();
    atom.set_enum(c.cga_id, 3);
    setmap_test::MODEL_PTR model = model_for(c.type, 7);
    ASSERT_EQ(outcome_name(model.get()), c.model);
    model->process_atom(&atom, streams);
    const std::string text = std::string(c.enumeration) + "=3";
    // The exact log fixes the order: type, index, setting, conversion. It begins at get_type, so
    // model_for must leave no entries from the build. For 3577 the last two are "get_enum_data p0
    // 4763 -> true" and "mux_select_cga_enum 7 CDB_HD_PCS8G_DIGI_RX_PCS_BYPASS_ENUM=3".
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "resolve_index p0 -> 7", "get_enum_data p0 " + std::to_string(c.cga_id) + " -> true",
                   "mux_select_cga_enum 7 " + text}));
    EXPECT_EQ(writes_of(streams), LOG{"string 7 " + text});
  }
}

// Every type that the factory gives a class has its row: a setting of the class's id range, read by no
// other type, through an enumeration of the class's block.
TEST_F(Pcs8gTest, EveryTypeOfTheFactoryHasItsOwnSetting) {
  struct CLASS {
    const char* model;
    int first_type;
    int last_type;
    // Counts the class's own types without the gaps: DIGI_RX spans 79 numbers, 3577 to 3655, but
    // serves 68.
    int types;
    // Both bounds are inclusive, and a range may hold ids that no type reads: AGGREGATE has 7
    // types within the 8 ids 4752 to 4759.
    int lowest_id;
    int highest_id;
    const char* prefix;
  };
  const CLASS classes[] = {
      {DIGI_RX, 3577, 3655, 68, 4761, 4842, "CDB_HD_PCS8G_DIGI_RX_"},
      {DIGI_TX, 3541, 3576, 35, 4845, 4882, "CDB_HD_PCS8G_DIGI_TX_"},
      {AGGREGATE, 3905, 3911, 7, 4752, 4759, "CDB_HD_PCS8G_AGGREGATE_"},
      {PIPE_TOP, 3529, 3536, 8, 4917, 4924, "CDB_HD_PCS8G_PIPE_INTERFACE_TOP_"},
  };
  // Runs from the lowest AGGREGATE id to the highest PIPE_TOP id, so every id in the listed ranges
  // has a value. A lookup that finds none makes process_atom throw.
  for (int cga_id = 4752; cga_id <= 4924; ++cga_id) atom.set_enum(cga_id, 1);
  for (const CLASS& c : classes) {
    SCOPED_TRACE(c.model);
    std::set<std::string> reads;
    std::set<std::string> enumerations;
    for (int type = c.first_type; type <= c.last_type; ++type) {
      setmap_test::MODEL_PTR model = model_for(type, 1);
      // Numbers in a gap are passed over here. For DIGI_TX, the 36 numbers from 3541 to 3576
      // without 3552 leave the 35 in the table.
      if (outcome_name(model.get()) != c.model) continue;
      model->process_atom(&atom, streams);
      // This has to be an ASSERT, because entries 2 and 3 are indexed next and a shorter log would
      // be read past its end.
      ASSERT_EQ(asmhost::call_log().size(), 4u) << "type " << type;
      const std::string& read = asmhost::call_log()[2];
      // Takes the id out of the log text: "get_enum_data p0 4763 -> true" loses its first 17
      // characters, then stoi reads 4763 and stops at the space.
      const int cga_id = std::stoi(read.substr(std::string("get_enum_data p0 ").size()));
      EXPECT_GE(cga_id, c.lowest_id) << "type " << type;
      EXPECT_LE(cga_id, c.highest_id) << "type " << type;
      const std::string& write = asmhost::call_log()[3];
      const std::string enumeration = write.substr(std::string("mux_select_cga_enum 1 ").size());
      // With start position 0, rfind can match only at the very beginning, so this is a prefix
      // test.
      EXPECT_EQ(enumeration.rfind(c.prefix, 0), 0u) << write;
      reads.insert(read);
      enumerations.insert(enumeration);
    }
    // A set drops repeats, so two types that share a setting leave it smaller than the number of
    // types served. A type the factory no longer gives the class also lowers it, which the skip
    // above would otherwise hide.
    EXPECT_EQ(reads.size(), static_cast<std::size_t>(c.types));
    EXPECT_EQ(enumerations.size(), static_cast<std::size_t>(c.types));
  }
}

// A model built for a type of another class (never by the factory) stops at its first atom with an index,
// with its own text and source file; the reader's refusal names the same file.
TEST_F(Pcs8gTest, StopsNameTheClassAndItsFile) {
  struct CASE {
    // The model is built for served_type; type is what the group reports afterwards.
    int served_type;
    int type;
    const char* model;
    const char* file;
  };
  const CASE cases[] = {
      {3577, 3583, DIGI_RX, "comp/setmap/setmap_korvan_hd_pcs8g_digi_rx_enum_auto_generated_asm.cpp"},
      {3577, 3584, DIGI_RX, "comp/setmap/setmap_korvan_hd_pcs8g_digi_rx_enum_auto_generated_asm.cpp"},
      {3577, 3618, DIGI_RX, "comp/setmap/setmap_korvan_hd_pcs8g_digi_rx_enum_auto_generated_asm.cpp"},
      {3541, 3552, DIGI_TX, "comp/setmap/setmap_korvan_hd_pcs8g_digi_tx_enum_auto_generated_asm.cpp"},
      {3905, 3912, AGGREGATE, "comp/setmap/setmap_korvan_hd_pcs8g_aggregate_enum_auto_generated_asm.cpp"},
      {3529, 3537, PIPE_TOP, "comp/setmap/setmap_korvan_hd_pcs8g_pipe_interface_top_enum_auto_generated_asm.cpp"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    setmap_test::MODEL_PTR model = model_for(c.served_type, 2);
    ASSERT_EQ(outcome_name(model.get()), c.model);

    // No enum value is set in this test, so a served type gets as far as the reader and stops
    // there.
    const MSG_INTERNAL_ERROR_EXCEPTION refused = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(refused.text(), "Failed to get enum data from atom.");
    EXPECT_EQ(refused.file(), c.file);

    // The model asks the group for its type during process_atom, as the get_type entry shows, so a
    // change made after the build reaches the branch for unknown types.
    arch_group.set_type(c.type);
    asmhost::clear_call_log();
    // Read just before the call, so that the later comparison covers this call's allocations and
    // not those of the build.
    const long attempts = asmhost::mem_allocation_attempts();
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), "unknown arch_type for " + std::string(c.model) + " archgroup");
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), c.file);
    // There is no get_enum_data entry: the type is rejected after the index is resolved but before
    // the setting is read.
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index p0 -> 2"}));
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts) << "no holder before the stop";

    // Without an index the type is not looked up.
    arch_group.set_index(&atom, -1);
    // The next case expects index 2 again, so model_for has to give the group its index anew.
    model->process_atom(&atom, streams);
    // Nothing after model_for clears streams, so this also shows that the two stopped calls wrote
    // nothing.
    EXPECT_TRUE(streams.writes().empty());
  }
}

}  // namespace
