// The SMRT PCS interface models toward the PMA and toward the PLD; the PLD side's family flag.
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

// These six names do two jobs: they are compared with what outcome_name gives for a built model,
// and the last test splices them into the expected "unknown arch_type for ... archgroup" text. A
// changed class name therefore has to change here as well.
const char* const COM_PMA = "SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const RX_PMA = "SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const TX_PMA = "SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR";
const char* const COM_PLD = "SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";
const char* const RX_PLD = "SETMAP_HD_SMRT_RX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";
const char* const TX_PLD = "SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR";

// Expected results of error.file(), compared as whole strings, so the directory part counts too.
const char* const COM_PMA_FILE = "comp/setmap/setmap_korvan_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm.cpp";
const char* const TX_PMA_FILE = "comp/setmap/setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.cpp";
const char* const COM_PLD_FILE = "comp/setmap/setmap_korvan_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm.cpp";
const char* const RX_PLD_FILE = "comp/setmap/setmap_korvan_hd_smrt_rx_pcs_pld_if_enum_auto_generated_asm.cpp";
const char* const TX_PLD_FILE = "comp/setmap/setmap_korvan_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm.cpp";

// The tests share this fixture's atom, streams, arch_group and host. Settings put on the atom stay
// there for the rest of a test, so a later run in the same test still sees those of earlier runs.
class SmrtTest : public setmap_test::ModelTest {
 protected:
  // The name "s0" shows up in the logged calls, so the expected "resolve_index s0" and
  // "get_enum_data s0" entries depend on it.
  SmrtTest() : ModelTest("s0") {}

  // Runs one atom through a new model of type at index 4; the call log after the factory.
  LOG run(int type, int cga_id, int value) {
    // Clearing first lets a caller compare writes_of(streams) with the output of this one run.
    streams.clear();
    atom.set_enum(cga_id, value);
    setmap_test::MODEL_PTR model = model_for(type, 4);
    // A one-entry log cannot equal the four entries of read_and_write, so a type without a model
    // shows up as a failed comparison instead of a null dereference.
    if (model == nullptr) return {"null"};
    model->process_atom(&atom, streams);
    return asmhost::call_log();
  }
};

// The complete log of one successful process_atom call at index 4, in order: type, index, setting,
// converted write. For cga_id 5017 and text "X=1" the last two entries are "get_enum_data s0 5017
// -> true" and "mux_select_cga_enum 4 X=1". Because whole logs are compared, an additional or
// reordered call fails the test.
LOG read_and_write(int cga_id, const std::string& text) {
  return {"get_type", "resolve_index s0 -> 4", "get_enum_data s0 " + std::to_string(cga_id) + " -> true",
          "mux_select_cga_enum 4 " + text};
}

// The setting a type reads under family 8 and under family 48: the PLD side's family-dependent types read
// each their own, the other rows one setting under both.
TEST_F(SmrtTest, EachFamilyReadsItsOwnSetting) {
  // The two id and enumeration pairs differ only for types 3507 to 3510; the other rows repeat one
  // pair.
  struct CASE {
    int type;
    const char* model;
    int cga_id_8;
    const char* enumeration_8;
    int cga_id_48;
    const char* enumeration_48;
  };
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
    EXPECT_EQ(outcome_name(model_for(c.type, 4).get()), c.model);
    host.set_family(8);
    // The value is 2 here and 5 under family 48, so the two runs cannot be mistaken for each
    // other. For type 3510 the atom still holds 4900=2 during the second run; a model that wrongly
    // kept to 4900 would log that id and "=2" instead of 11838 and "=5".
    EXPECT_EQ(run(c.type, c.cga_id_8, 2), read_and_write(c.cga_id_8, std::string(c.enumeration_8) + "=2"));
    EXPECT_EQ(writes_of(streams), LOG{"string 4 " + std::string(c.enumeration_8) + "=2"});
    host.set_family(48);
    EXPECT_EQ(run(c.type, c.cga_id_48, 5), read_and_write(c.cga_id_48, std::string(c.enumeration_48) + "=5"));
    EXPECT_EQ(writes_of(streams), LOG{"string 4 " + std::string(c.enumeration_48) + "=5"});
  }
}

// Every type that the factory gives a class has its row, under both families: a setting read by no other type of
// the class, through an enumeration of the class's block.
TEST_F(SmrtTest, EveryTypeOfTheFactoryHasItsOwnSetting) {
  struct CLASS {
    const char* model;
    // The number of types from 3493 to 3528 that the factory must give this class. The six counts
    // add up to 31 of the 36 types in the range; the loop skips the remaining five for every
    // class.
    int types;
    const char* prefix;
  };
  const CLASS classes[] = {
      {COM_PMA, 10, "CDB_HD_SMRT_COM_PCS_PMA_IF_"}, {RX_PMA, 2, "CDB_HD_SMRT_RX_PCS_PMA_IF_"},
      {TX_PMA, 1, "CDB_HD_SMRT_TX_PCS_PMA_IF_"},    {COM_PLD, 15, "CDB_HD_SMRT_COM_PCS_PLD_IF_"},
      {RX_PLD, 2, "CDB_HD_SMRT_RX_PCS_PLD_IF_"},    {TX_PLD, 1, "CDB_HD_SMRT_TX_PCS_PLD_IF_"},
  };
  // A model stops with an internal error when its setting is absent from the atom, so each id that
  // a row may read gets a value up front. These four lie outside the contiguous range filled by
  // the next loop.
  for (const int cga_id : {11838, 12625, 12626, 12627}) atom.set_enum(cga_id, 1);
  for (int cga_id = 4884; cga_id <= 5018; ++cga_id) atom.set_enum(cga_id, 1);
  for (const int family : {8, 48}) {
    host.set_family(family);
    for (const CLASS& c : classes) {
      SCOPED_TRACE(std::string(c.model) + " family " + std::to_string(family));
      std::set<std::string> reads;
      for (int type = 3493; type <= 3528; ++type) {
        setmap_test::MODEL_PTR model = model_for(type, 1);
        if (outcome_name(model.get()) != c.model) continue;
        model->process_atom(&atom, streams);
        // This has to be an ASSERT: it leaves the test at once, and the lines below index entries
        // 2 and 3 of the log.
        ASSERT_EQ(asmhost::call_log().size(), 4u) << "type " << type;
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // that the entry begins with the class's prefix.
        EXPECT_EQ(asmhost::call_log()[3].rfind("mux_select_cga_enum 1 " + std::string(c.prefix), 0), 0u)
            << asmhost::call_log()[3];
        // Entry 2 holds the setting id but not the type, so two types that read the same id
        // collapse into one element of the set. For RX_PLD under family 8, types 3507 and 3508
        // give ids 5015 and 5016, hence two elements.
        reads.insert(asmhost::call_log()[2]);
      }
      // The size falls short both when two types share a setting and when the factory gives the
      // class fewer types than listed.
      EXPECT_EQ(reads.size(), static_cast<std::size_t>(c.types));
    }
  }
}

TEST_F(SmrtTest, OtherFamiliesStopThePldSideModelsAndLeaveNothingAllocated) {
  struct CASE {
    int type;
    const char* text;
    const char* file;
  };
  const CASE cases[] = {
      {3510, "unknown family for HSSI COM_PCS_PLD_IF", COM_PLD_FILE},
      {3507, "unknown family for HSSI RX_PCS_PLD_IF", RX_PLD_FILE},
      {3509, "unknown family for HSSI TX_PCS_PLD_IF", TX_PLD_FILE},
  };
  for (const int family : {17, 0}) {
    host.set_family(family);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " family " + std::to_string(family));
      const ASMDB_ARCH_GROUP_BASE group(c.type, 0);
      // Taken after group is built, so that the difference below covers the make_model call alone.
      const long attempts = asmhost::mem_allocation_attempts();
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { make_model(group); });
      EXPECT_EQ(error.text(), c.text);
      EXPECT_EQ(error.module(), "SETMAP");
      EXPECT_EQ(error.file(), c.file);
      EXPECT_GT(error.line(), 0);
      // Exactly one attempt shows that the family is refused after the storage has been obtained,
      // which is why the release needs its own check.
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts + 1) << "the model's storage was taken";
      // This is an absolute count for the module, not a difference, so no other model may be alive
      // here. The model made by run at the end of each family pass is gone by then, because its
      // pointer is local to run.
      EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, 0) << "and given back";
    }
    // The PMA side reads no family.
    EXPECT_EQ(run(3495, 5017, 1), read_and_write(5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM=1"));
  }
}

// The family matters at construction only. Both models outlive several family changes, including
// one to 17, under which a model of this type could not be built at all.
TEST_F(SmrtTest, ModelKeepsTheFlagOfTheFamilyItWasBuiltIn) {
  // Both settings are present with different values, so the write shows which one a model read: 1
  // comes from 4900 and 2 from 11838.
  atom.set_enum(4900, 1);
  atom.set_enum(11838, 2);
  host.set_family(48);
  setmap_test::MODEL_PTR built_in_48 = model_for(3510, 4);
  host.set_family(8);
  setmap_test::MODEL_PTR built_in_8 = model_for(3510, 4);
  for (const int family : {8, 48, 17}) {
    SCOPED_TRACE(family);
    host.set_family(family);
    // This test does not go through run, so it clears the streams itself; otherwise the second
    // pass would find four writes instead of two.
    streams.clear();
    built_in_48->process_atom(&atom, streams);
    built_in_8->process_atom(&atom, streams);
    EXPECT_EQ(writes_of(streams), (LOG{"string 4 CDB_HD_SMRT_COM_PCS_PLD_IF_DATA_SOURCE_ENUM=2",
                                       "string 4 CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM=1"}));
  }
}

// Without a user-string table the row's own overload converts every value the reader gives.
TEST_F(SmrtTest, OneRowTransmitModelConvertsAnyValueThroughItsRow) {
  for (const int value : {-1, 0, 7, 100000}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(run(3495, 5017, value),
              read_and_write(5017, "CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM=" + std::to_string(value)));
  }
}

// Types inside these classes' runs that the factory gives to other models stop at the first atom with an index.
TEST_F(SmrtTest, TypesOfOtherModelsStopWithTheArchTypeText) {
  // served_type is what the model is built for; type is what the arch group reports afterwards,
  // and it has no row in that model.
  struct CASE {
    int served_type;
    int type;
    const char* model;
    const char* file;
  };
  const CASE cases[] = {
      {3498, 3499, COM_PMA, COM_PMA_FILE}, {3510, 3526, COM_PLD, COM_PLD_FILE}, {3510, 3528, COM_PLD, COM_PLD_FILE},
      {3495, 3494, TX_PMA, TX_PMA_FILE},   {3509, 3510, TX_PLD, TX_PLD_FILE},
  };
  for (const int family : {8, 48}) {
    host.set_family(family);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " family " + std::to_string(family));
      setmap_test::MODEL_PTR model = model_for(c.served_type, 3);
      ASSERT_EQ(outcome_name(model.get()), c.model);

      // Nothing in this test puts a setting on the atom, so even the served type fails, but only
      // at the read. That error differs from the one for a type without a row.
      const MSG_INTERNAL_ERROR_EXCEPTION refused = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(refused.text(), "Failed to get enum data from atom.");
      EXPECT_EQ(refused.file(), c.file);

      // The model asks the arch group for its type on each process_atom call, so changing the
      // group after construction is enough to present it with a foreign type.
      arch_group.set_type(c.type);
      // Drops the entries of the refused call above, leaving the log to the next call alone.
      asmhost::clear_call_log();
      const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
      EXPECT_EQ(error.text(), "unknown arch_type for " + std::string(c.model) + " archgroup");
      EXPECT_EQ(error.file(), c.file);
      // The log ends after the index, so the row lookup fails before any setting is read from the
      // atom.
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index s0 -> 3"}));

      // With index -1 the same foreign type raises no error: the index is tested before the row is
      // looked up, and the call returns quietly.
      arch_group.set_index(&atom, -1);
      model->process_atom(&atom, streams);
      // The streams are not cleared in this test, so this also shows that the two calls that threw
      // wrote nothing.
      EXPECT_TRUE(streams.writes().empty());
    }
  }
}

}  // namespace
