// The enum-string models of the 8G PCS (digital receive and transmit paths, aggregate block, PIPE interface top)
// and of the SMRT PCS interface blocks toward the PMA and toward the PLD, whose family flag picks some settings.
#include <set>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "setmap.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

// Checks ten models that read an enum setting of an atom and write its user string, with the
// host's family number as a second input. The helper run sets a value, builds a model at index 4,
// processes the atom and returns the call log, which read_and_write spells out for comparison,
// while the writes stay in streams for a second check. The family counts when a model is built:
// the PLD-side models pick their settings by it, keep that choice, and throw for families 17 and
// 0. For this reason set_family has to come before model_for.
const char* const DIGI_RX = "SETMAP_HD_PCS8G_DIGI_RX_CGA_ENUM_TO_ENUM_STR";
const char* const DIGI_TX = "SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR";
const char* const AGGREGATE = "SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR";
const char* const PIPE_TOP = "SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR";
const char* const COM_PMA = "SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const RX_PMA = "SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const TX_PMA = "SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const COM_PLD = "SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";
const char* const RX_PLD = "SETMAP_HD_SMRT_RX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";
const char* const TX_PLD = "SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";

// Builds the source path that a stop reports: "pcs8g_digi_rx" gives
// "comp/setmap/setmap_korvan_hd_pcs8g_digi_rx_enum_auto_generated_asm.cpp".
std::string file_of(const char* block) {
  return "comp/setmap/setmap_korvan_hd_" + std::string(block) + "_enum_auto_generated_asm.cpp";
}

// Fixture that adds run to the shared atom, group, host and streams. The tests that need a
// finished model in hand, to change its group or to use it again, call model_for themselves.
class PcsEnumTest : public setmap_test::ModelTest {
 protected:
  // The call log shows the atom under this name, and read_and_write and the parsing of log entries
  // below spell it out as s0.
  PcsEnumTest() : ModelTest("s0") {}

  // Runs one atom through a new model of type at index 4; the call log after the factory.
  LOG run(int type, int cga_id, int value) {
    // Leaves only this run's writes in streams, so callers can compare writes_of(streams) right
    // after the call. The atom is not reset: values set by earlier runs stay in place.
    streams.clear();
    atom.set_enum(cga_id, value);
    setmap_test::MODEL_PTR model = model_for(type, 4);
    // A type without a model yields a one-entry log that matches no expected one, so the
    // comparison fails with a readable message where a null pointer would otherwise be
    // dereferenced.
    if (model == nullptr) return {"null"};
    model->process_atom(&atom, streams);
    // Returned by value, so the result does not change when the host logs more calls.
    return asmhost::call_log();
  }
};

// The complete log of one successful atom at index 4, in call order. It starts at get_type, so it
// also requires that building the model leaves no entries. The text is the enumeration with its
// value, such as "CDB_HD_PCS8G_DIGI_TX_PMA_DW_ENUM=3".
LOG read_and_write(int cga_id, const std::string& text) {
  return {"get_type", "resolve_index s0 -> 4", "get_enum_data s0 " + std::to_string(cga_id) + " -> true",
          "mux_select_cga_enum 4 " + text};
}

// Ends of the 8G tables, their lowest and highest settings, the first type after each gap and the ends of runs
// that the tables give as ranges.
TEST_F(PcsEnumTest, Pcs8gLandmarksReadTheirSettingAndWriteItsUserString) {
  struct CASE {
    int type;
    const char* model;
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
    // Checks the class on a model of its own, since run returns only the log and not the model it
    // built.
    EXPECT_EQ(outcome_name(model_for(c.type, 4).get()), c.model);
    const std::string text = std::string(c.enumeration) + "=3";
    // This has to come before the check of the writes, because run clears streams and fills them
    // again.
    EXPECT_EQ(run(c.type, c.cga_id, 3), read_and_write(c.cga_id, text));
    EXPECT_EQ(writes_of(streams), LOG{"string 4 " + text});
  }
}

// The setting a SMRT type reads under family 8 and under family 48: the PLD side's family-dependent types read
// each their own, the other rows one setting under both.
TEST_F(PcsEnumTest, SmrtTypesReadTheSettingOfTheirFamily) {
  struct CASE {
    int type;
    const char* model;
    // The setting read by a model built in family 8; cga_id_48 is its counterpart for family 48.
    // Rows that repeat the same id and enumeration state that the family makes no difference to
    // that type.
    int cga_id_8;
    const char* enumeration_8;
    int cga_id_48;
    const char* enumeration_48;
  };
  // The first four rows differ between the families. For 3510, family 8 reads 4900 and family 48
  // reads 11838, and the enumeration changes along with the id.
  const CASE cases[] = {
      {3510, COM_PLD, 4900, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM", 11838,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_DATA_SOURCE_ENUM"},
      {3507, RX_PLD, 5015, "CDB_HD_SMRT_RX_PCS_PLD_IF_PCS_SIDE_BLOCK_SEL_ENUM", 12625,
       "CDB_HD_SMRT_RX_PCS_PLD_IF_BLOCK_SEL_ENUM"},
      {3508, RX_PLD, 5016, "CDB_HD_SMRT_RX_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM", 12626,
       "CDB_HD_SMRT_RX_PCS_PLD_IF_DATA_SOURCE_ENUM"},
      {3509, TX_PLD, 5018, "CDB_HD_SMRT_TX_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM", 12627,
       "CDB_HD_SMRT_TX_PCS_PLD_IF_DATA_SOURCE_ENUM"},
      {3512, COM_PLD, 4912, "CDB_HD_SMRT_COM_PCS_PLD_IF_TESTBUS_SEL_ENUM", 4912,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_TESTBUS_SEL_ENUM"},
      {3513, COM_PLD, 4901, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE0_ENUM", 4901,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE0_ENUM"},
      {3522, COM_PLD, 4910, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE9_ENUM", 4910,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE9_ENUM"},
      {3523, COM_PLD, 4899, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE10_ENUM", 4899,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE10_ENUM"},
      {3524, COM_PLD, 4914, "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE11_ENUM", 4914,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE11_ENUM"},
      {3527, COM_PLD, 4913, "CDB_HD_SMRT_COM_PCS_PLD_IF_USRMODE_SEL4RST_ENUM", 4913,
       "CDB_HD_SMRT_COM_PCS_PLD_IF_USRMODE_SEL4RST_ENUM"},
      {3496, COM_PMA, 4895, "CDB_HD_SMRT_COM_PCS_PMA_IF_PIPE_IF_G3PCS_ENUM", 4895,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_PIPE_IF_G3PCS_ENUM"},
      {3497, COM_PMA, 4893, "CDB_HD_SMRT_COM_PCS_PMA_IF_BLOCK_SEL_ENUM", 4893,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_BLOCK_SEL_ENUM"},
      {3498, COM_PMA, 4884, "CDB_HD_SMRT_COM_PCS_PMA_IF_FORCE_FREQDET_ENUM", 4884,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_FORCE_FREQDET_ENUM"},
      {3500, COM_PMA, 4886, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_CNT_RST_ENUM", 4886,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_CNT_RST_ENUM"},
      {3504, COM_PMA, 4894, "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY_ENUM", 4894,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY_ENUM"},
      {3506, COM_PMA, 4891, "CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_VAL_ENUM", 4891,
       "CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_VAL_ENUM"},
      {3493, RX_PMA, 5012, "CDB_HD_SMRT_RX_PCS_PMA_IF_BLOCK_SEL_ENUM", 5012,
       "CDB_HD_SMRT_RX_PCS_PMA_IF_BLOCK_SEL_ENUM"},
      {3494, RX_PMA, 5013, "CDB_HD_SMRT_RX_PCS_PMA_IF_CLKSLIP_SEL_ENUM", 5013,
       "CDB_HD_SMRT_RX_PCS_PMA_IF_CLKSLIP_SEL_ENUM"},
      {3495, TX_PMA, 5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM", 5017,
       "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    // Runs before set_family(8), so the first case is built in the host's starting family and the
    // later ones in 48, left by the case before. The class has to be the same either way.
    EXPECT_EQ(outcome_name(model_for(c.type, 4).get()), c.model);
    host.set_family(8);
    // The values differ between the families, 2 here and 5 below, so that a stale result shows. A
    // row with one shared id must give 5 after 2, which proves the setting is read again.
    EXPECT_EQ(run(c.type, c.cga_id_8, 2), read_and_write(c.cga_id_8, std::string(c.enumeration_8) + "=2"));
    EXPECT_EQ(writes_of(streams), LOG{"string 4 " + std::string(c.enumeration_8) + "=2"});
    host.set_family(48);
    // For 3510 the atom now holds 2 under 4900 and 5 under 11838. A model still using the family 8
    // row would log 4900 and write a string ending in "=2".
    EXPECT_EQ(run(c.type, c.cga_id_48, 5), read_and_write(c.cga_id_48, std::string(c.enumeration_48) + "=5"));
    EXPECT_EQ(writes_of(streams), LOG{"string 4 " + std::string(c.enumeration_48) + "=5"});
  }
}

// Every type that the factory gives a class has its row, under both families: a setting in the class's range of
// ids that no other type of the class reads, through an enumeration of the class's block.
TEST_F(PcsEnumTest, EveryTypeOfTheFactoryHasItsOwnSetting) {
  struct CLASS {
    const char* model;
    int first_type;
    int last_type;
    // The number of types in the span that the factory gives this class. COM_PMA spans 11 numbers,
    // 3496 to 3506, and serves 10; COM_PLD spans 18, 3510 to 3527, and serves 15.
    std::size_t types;
    // The bounds hold for both families together, which makes the PLD ranges wide: COM_PLD runs
    // from 4899 up to 11838, the id that 3510 reads in family 48.
    int lowest_id;
    int highest_id;
    const char* prefix;
  };
  const CLASS classes[] = {
      {DIGI_RX, 3577, 3655, 68, 4761, 4842, "CDB_HD_PCS8G_DIGI_RX_"},
      {DIGI_TX, 3541, 3576, 35, 4845, 4882, "CDB_HD_PCS8G_DIGI_TX_"},
      {AGGREGATE, 3905, 3911, 7, 4752, 4759, "CDB_HD_PCS8G_AGGREGATE_"},
      {PIPE_TOP, 3529, 3536, 8, 4917, 4924, "CDB_HD_PCS8G_PIPE_INTERFACE_TOP_"},
      {COM_PMA, 3496, 3506, 10, 4884, 4896, "CDB_HD_SMRT_COM_PCS_PMA_IF_"},
      {RX_PMA, 3493, 3494, 2, 5012, 5013, "CDB_HD_SMRT_RX_PCS_PMA_IF_"},
      {TX_PMA, 3495, 3495, 1, 5017, 5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_"},
      {COM_PLD, 3510, 3527, 15, 4899, 11838, "CDB_HD_SMRT_COM_PCS_PLD_IF_"},
      {RX_PLD, 3507, 3508, 2, 5015, 12626, "CDB_HD_SMRT_RX_PCS_PLD_IF_"},
      {TX_PLD, 3509, 3509, 1, 5018, 12627, "CDB_HD_SMRT_TX_PCS_PLD_IF_"},
  };
  // Covers the ids up to TX_PLD's 5018 in family 8. An id without a value would make process_atom
  // throw and end the sweep.
  for (int cga_id = 4752; cga_id <= 5018; ++cga_id) atom.set_enum(cga_id, 1);
  // The family 48 ids of types 3510, 3507, 3508 and 3509, which lie far above the run filled by
  // the loop before.
  for (const int cga_id : {11838, 12625, 12626, 12627}) atom.set_enum(cga_id, 1);
  for (const int family : {8, 48}) {
    host.set_family(family);
    for (const CLASS& c : classes) {
      SCOPED_TRACE(std::string(c.model) + " family " + std::to_string(family));
      // Made anew for each class and family, so a setting that a type reads in both families does
      // not count as shared.
      std::set<int> reads;
      std::set<std::string> enumerations;
      for (int type = c.first_type; type <= c.last_type; ++type) {
        // Built inside the family loop, because a model keeps the family of its build; one made
        // outside would repeat the same settings in both rounds.
        setmap_test::MODEL_PTR model = model_for(type, 1);
        // Numbers in the span that belong to another model are skipped; the count after the loop
        // notices if too many are.
        if (outcome_name(model.get()) != c.model) continue;
        model->process_atom(&atom, streams);
        // Stops the test before entries 2 and 3 are indexed in a log that may be shorter.
        ASSERT_EQ(asmhost::call_log().size(), 4u) << "type " << type;
        // From "get_enum_data s0 4900 -> true" the first 17 characters are cut off, and stoi reads
        // 4900 up to the next space.
        const int cga_id = std::stoi(asmhost::call_log()[2].substr(std::string("get_enum_data s0 ").size()));
        EXPECT_GE(cga_id, c.lowest_id) << "type " << type;
        EXPECT_LE(cga_id, c.highest_id) << "type " << type;
        const std::string enumeration = asmhost::call_log()[3].substr(std::string("mux_select_cga_enum 1 ").size());
        // Searching backwards from position 0 can find the prefix only at the start of the text.
        EXPECT_EQ(enumeration.rfind(c.prefix, 0), 0u) << enumeration;
        reads.insert(cga_id);
        enumerations.insert(enumeration);
      }
      // Repeated ids collapse in the set. If COM_PLD's 15 types included two that read the same
      // setting, the size would be 14.
      EXPECT_EQ(reads.size(), c.types);
      EXPECT_EQ(enumerations.size(), c.types);
    }
  }
}

// A model built for a type inside its class's run that the factory gives to another model stops at its first atom
// with an index, with its own text and source file; the reader's refusal names the same file. Without an index
// the type is not looked up.
TEST_F(PcsEnumTest, TypesOfOtherModelsStopWithTheArchTypeText) {
  struct CASE {
    // The type the factory is asked for; type replaces it in the group once the model exists.
    int served_type;
    int type;
    const char* model;
    const char* block;
  };
  // Some of these numbers are served by another class in the tables above: 3494 belongs to RX_PMA
  // and 3510 to COM_PLD. The family loop shows that the stop is the same whichever family the
  // model was built in.
  const CASE cases[] = {
      {3577, 3583, DIGI_RX, "pcs8g_digi_rx"},       {3577, 3584, DIGI_RX, "pcs8g_digi_rx"},
      {3577, 3618, DIGI_RX, "pcs8g_digi_rx"},       {3541, 3552, DIGI_TX, "pcs8g_digi_tx"},
      {3905, 3912, AGGREGATE, "pcs8g_aggregate"},   {3529, 3537, PIPE_TOP, "pcs8g_pipe_interface_top"},
      {3498, 3499, COM_PMA, "smrt_com_pcs_pma_if"}, {3495, 3494, TX_PMA, "smrt_tx_pcs_pma_if"},
      {3510, 3526, COM_PLD, "smrt_com_pcs_pld_if"}, {3510, 3528, COM_PLD, "smrt_com_pcs_pld_if"},
      {3509, 3510, TX_PLD, "smrt_tx_pcs_pld_if"},
  };
  for (const int family : {8, 48}) {
    host.set_family(family);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " family " + std::to_string(family));
      setmap_test::MODEL_PTR model = model_for(c.served_type, 3);
      ASSERT_EQ(outcome_name(model.get()), c.model);

      // The test sets no enum value, so the model finds its row for served_type, asks the reader
      // and is refused.
      const MSG_INTERNAL_ERROR_EXCEPTION refused = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(refused.text(), "Failed to get enum data from atom.");
      EXPECT_EQ(refused.file(), file_of(c.block));

      // Reaches the unknown-type branch from outside: the model gets its type from the group when
      // it processes an atom, not from what it was built for.
      arch_group.set_type(c.type);
      asmhost::clear_call_log();
      // Taken after the changes to the group and the log, so only allocations made by the next
      // process_atom call can move the count.
      const long attempts = asmhost::mem_allocation_attempts();
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
      // The class name stands in the message, so each model has to supply its own text.
      EXPECT_EQ(error.text(), "unknown arch_type for " + std::string(c.model) + " archgroup");
      EXPECT_EQ(error.module(), "SETMAP");
      EXPECT_EQ(error.file(), file_of(c.block));
      // The type is asked and the index resolved, but no setting is read before the stop.
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index s0 -> 3"}));
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts) << "no holder before the stop";

      arch_group.set_index(&atom, -1);
      model->process_atom(&atom, streams);
      // Streams are not cleared between the two stops and this point, so an empty list also rules
      // out a write before either throw.
      EXPECT_TRUE(streams.writes().empty());
    }
  }
}

// Families 17 and 0 make the PLD-side models throw while they are being built, before any atom is
// handed over. The storage taken for the model has to be returned on that path, and the allocation
// counters show both halves.
TEST_F(PcsEnumTest, OtherFamiliesStopThePldSideModelsAndLeaveNothingAllocated) {
  struct CASE {
    int type;
    const char* text;
    const char* block;
  };
  // One type for each PLD-side class is enough here; 3508 has no row because it shares its class
  // with 3507.
  const CASE cases[] = {
      {3510, "unknown family for HSSI COM_PCS_PLD_IF", "smrt_com_pcs_pld_if"},
      {3507, "unknown family for HSSI RX_PCS_PLD_IF", "smrt_rx_pcs_pld_if"},
      {3509, "unknown family for HSSI TX_PCS_PLD_IF", "smrt_tx_pcs_pld_if"},
  };
  for (const int family : {17, 0}) {
    host.set_family(family);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " family " + std::to_string(family));
      // Made before the counters are read, so that anything the group itself allocates stays out
      // of the comparison.
      const asmhost::ARCH_GROUP_DESC group(c.type, 0);
      // The baseline for one failed build, read again for each case so that earlier cases do not
      // add up.
      const long attempts = asmhost::mem_allocation_attempts();
      const long live = asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations;
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { make_model(group); });
      EXPECT_EQ(error.text(), c.text);
      EXPECT_EQ(error.module(), "SETMAP");
      EXPECT_EQ(error.file(), file_of(c.block));
      // Checks only that a line is reported, so moving code in the source file does not break the
      // test.
      EXPECT_GT(error.line(), 0);
      // Exactly one attempt: the model's own storage is allocated before the family is rejected,
      // and nothing else is.
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts + 1) << "the model's storage was taken";
      // Compared with the count before the call and not with zero, since other allocations may be
      // live at this point.
      EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, live) << "and given back";
    }
    // The PMA side reads no family.
    EXPECT_EQ(run(3495, 5017, 1), read_and_write(5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM=1"));
  }
}

// Two models for the same type, built in different families, process the same atom while the
// host's family changes. Each has to go on using the setting of the family it was built in, so the
// choice is not made again for each atom.
TEST_F(PcsEnumTest, ModelKeepsTheFlagOfTheFamilyItWasBuiltIn) {
  // The two settings get different values, so the expected strings differ in value as well as in
  // enumeration name.
  atom.set_enum(4900, 1);
  atom.set_enum(11838, 2);
  host.set_family(48);
  setmap_test::MODEL_PTR built_in_48 = model_for(3510, 4);
  host.set_family(8);
  // Uses the same type and index as the first model, so the group the fixture shares suits both.
  setmap_test::MODEL_PTR built_in_8 = model_for(3510, 4);
  // 17 is a family in which neither model could be built; finished models still work there because
  // they do not consult the host again.
  for (const int family : {8, 48, 17}) {
    SCOPED_TRACE(family);
    host.set_family(family);
    streams.clear();
    // The order of the two calls is the order of the expected writes: 11838 gives "=2" first, then
    // 4900 gives "=1".
    built_in_48->process_atom(&atom, streams);
    built_in_8->process_atom(&atom, streams);
    EXPECT_EQ(writes_of(streams), (LOG{"string 4 CDB_HD_SMRT_COM_PCS_PLD_IF_DATA_SOURCE_ENUM=2",
                                       "string 4 CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM=1"}));
  }
}

// Without a user-string table the row's own overload converts every value the reader gives.
TEST_F(PcsEnumTest, OneRowTransmitModelConvertsAnyValueThroughItsRow) {
  // A negative, a zero, a small and a large value all have to pass through unchanged. With -1 the
  // reader still reports true and the string ends in "=-1", so -1 does not mean a missing setting
  // here, unlike an index of -1.
  for (const int value : {-1, 0, 7, 100000}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(run(3495, 5017, value),
              read_and_write(5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM=" + std::to_string(value)));
  }
}

}  // namespace
