// The two hard-IP models: the current-atom index behind the hard-IP gate, bit vectors and enumeration strings.
#include <set>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "astr_strings.h"
#include "setmap_memory.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

// The two names are compared with outcome_name of a built model, and they tell the sweep over all
// types which models to look at. The two paths below are the file an internal error must name, so
// a moved model source means a change here too.
const char* const BITVEC = "SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC";
const char* const ENUM = "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR";
const char* const BITVEC_FILE = "comp/setmap/setmap_korvan_hd_kespe3_hip_bitvec_auto_generated_asm.cpp";
const char* const ENUM_FILE = "comp/setmap/setmap_korvan_hd_kespe3_hip_enum_auto_generated_asm.cpp";

// The gate opens when the current index is not -1, the current atom's block type is 406 and the
// arch group's is 380: index 7 with 406 and 380 leads to a read and a write, while 7 with 380 and
// 406 would do nothing.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HIP_ATOM = 406;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HIP_GROUP = 380;

// Tests share one atom and one descriptor, and a model goes on reading that descriptor after it is
// built. Settings put on the atom therefore last through a test's loop, and changing arch_group
// changes what an already built model sees.
class HardIpTest : public setmap_test::HostTest {
 protected:
  HardIpTest() : atom("hip0", 17), arch_group(0, 0) {}

  // The factory's model of type in an arch group of block type group_block; clears the call log.
  setmap_test::MODEL_PTR model_for(int type, ASMDB_ARCH_GROUP_BLOCK_TYPE group_block = HIP_GROUP) {
    // Assigned in place, so a model from an earlier call now reads this type and block type too;
    // only the latest model should be run.
    arch_group = asmhost::ARCH_GROUP_DESC(type, group_block);
    setmap_test::MODEL_PTR model = make_model(arch_group);
    // Cleared after the model is built, so that tests can compare the whole log with the calls of
    // process_atom alone.
    asmhost::clear_call_log();
    return model;
  }
  // The current atom as the host sets it around process_atom.
  void current_atom(long asm_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = HIP_ATOM) {
    host.set_current_atom(asm_index, block_type);
  }

  asmhost::ATOM atom;
  // Must outlive the models built on it, which is why it is a member and not a local of model_for.
  asmhost::ARCH_GROUP_DESC arch_group;
};

TEST_F(HardIpTest, EachGateConditionAloneClosesTheGateSilently) {
  struct CASE {
    long asm_index;
    ASMDB_ARCH_GROUP_BLOCK_TYPE atom_block;
    ASMDB_ARCH_GROUP_BLOCK_TYPE group_block;
  };
  const CASE cases[] = {
      {-1, HIP_ATOM, HIP_GROUP},  // no current index
      {4, 405, HIP_GROUP},        // not a hard-IP atom
      {4, HIP_ATOM, 381},         // not a hard-IP arch group
      {4, HIP_GROUP, HIP_ATOM},   // the two block types swapped
      {-1, 0, 0},
  };
  // Both settings the two types read are present, so a gate that wrongly opened would show up as
  // reads and writes instead of stopping at a missing setting.
  atom.set_bits(3721, "101");
  atom.set_enum(11844, 1);
  for (int type : {3932, 3926}) {
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(c.asm_index) + ", " + std::to_string(c.atom_block) +
                   "/" + std::to_string(c.group_block));
      setmap_test::MODEL_PTR model = model_for(type, c.group_block);
      current_atom(c.asm_index, c.atom_block);
      // Taken after model_for, so the model's own allocation is not counted.
      const long attempts = asmhost::mem_allocation_attempts();
      asmhost::msg_clear_debug_messages();
      model->process_atom(&atom, streams);
      // The descriptor's block type is read on every call, the index being -1 or not.
      EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "get_block_type"}));
      EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts) << "no holder behind a closed gate";
      EXPECT_TRUE(asmhost::msg_debug_messages().empty());
      EXPECT_TRUE(streams.writes().empty());
    }
  }
}

TEST_F(HardIpTest, UnknownTypeIsSilentBehindAClosedGateAndReportedOnceItOpens) {
  struct CASE {
    int served_type;  // the type the model was built for
    int type;         // the descriptor's type at the atom
    const char* text;
    const char* file;
  };
  const CASE cases[] = {
      {3932, 3926, "unknown arch_type for SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC archgroup", BITVEC_FILE},
      {3926, 3932, "unknown arch_type for SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR archgroup", ENUM_FILE},
      {3926, 3925, "unknown arch_type for SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR archgroup", ENUM_FILE},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    setmap_test::MODEL_PTR model = model_for(c.served_type);
    // The model was built for served_type and now meets another type in the same descriptor, a
    // mismatch the factory would not produce by itself.
    arch_group.set_type(c.type);
    // Index -1 closes the gate. The log still holds get_type, so the type has been read by then,
    // but an unknown one is not reported.
    current_atom(-1);
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "get_block_type"}));

    asmhost::clear_call_log();
    current_atom(3);
    const long attempts = asmhost::mem_allocation_attempts();
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), c.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), c.file);
    EXPECT_GT(error.line(), 0);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "get_block_type"}));
    // The unknown type stops the call before a holder is allocated or a setting is read.
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(HardIpTest, BitVectorTypesReadTheirSettingAndWriteAtTheCurrentAtomIndex) {
  struct CASE {
    int type;
    int cga_id;
  };
  // Arch-group types and settings are separate numbering spaces: 4391 reads 3932, 3932 reads 3721.
  const CASE cases[] = {
      {3932, 3721}, {4391, 3932}, {4122, 3792}, {4138, 3793}, {4149, 3795}, {4150, 3796}, {4152, 3797},
      {4261, 3891}, {4262, 3945}, {4318, 3892}, {4329, 3902}, {4135, 3998}, {4271, 3903}, {4395, 4001},
      {4346, 3962}, {4362, 3935}, {4364, 3937}, {4365, 3947}, {4366, 3921}, {4384, 3906}, {4419, 3987},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    streams.clear();
    // The text has its highest bit first: "011" is written as bit 0 = 1, bit 1 = 1, bit 2 = 0.
    // Settings of earlier cases stay on the atom with the same text, so it is the id in the log
    // that shows the right one was read.
    atom.set_bits(c.cga_id, "011");
    setmap_test::MODEL_PTR model = model_for(c.type);
    ASSERT_EQ(outcome_name(model.get()), BITVEC);
    arch_group.set_index(&atom, 2);  // the resolved index is not used
    current_atom(7);
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "get_block_type", "get_bitvec_data hip0 " + std::to_string(c.cga_id) + " -> true",
                   "mux_select_bit 7 0 1", "mux_select_bit 7 1 1", "mux_select_bit 7 2 0"}));
  }
}

TEST_F(HardIpTest, VectorOfNBitsGivesNWritesAndAnEmptyOneNone) {
  // 7 + 32 = 39 bits, more than one 32-bit word holds, with ones at both ends of the low 32 so
  // that a bit lost or shifted at the word boundary is seen.
  const std::string bits =
      "1100110"
      "10000000000000000000000000000001";
  atom.set_bits(3932, bits);
  atom.set_bits(3721, "");
  current_atom(12);
  model_for(4391)->process_atom(&atom, streams);
  EXPECT_EQ(streams.writes().size(), bits.size());
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) EXPECT_EQ(write.index, 12u);
  EXPECT_EQ(setmap_test::bits_written(streams), bits);

  streams.clear();
  setmap_test::MODEL_PTR model = model_for(3932);
  model->process_atom(&atom, streams);
  // An empty setting is still a successful read, "-> true", and ends without a write; a setting
  // that is absent gives "-> false" and an internal error.
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "get_block_type", "get_bitvec_data hip0 3721 -> true"}));
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(HardIpTest, EnumTypesReadTheirSettingAndWriteItsUserStringAtTheCurrentAtomIndex) {
  struct CASE {
    int type;
    int cga_id;
    const char* enumeration;
  };
  const CASE cases[] = {
      {3196, 12361, "CDB_HD_KESPE3_HIP_BASE_COUNTER_SEL_ENUM"},  // the one type outside the run
      {3923, 11842, "CDB_HD_KESPE3_HIP_PCIE_SPEC_1P0_COMPLIANCE_ENUM"},
      {3926, 11844, "CDB_TRUE_FALSE_ENUM"},
      {3928, 11846, "CDB_TRUE_FALSE_ENUM"},
      {3929, 12235, "CDB_HD_KESPE3_HIP_CDC_CLK_RELATION_ENUM"},
      {3939, 11856, "CDB_ENABLE_DISABLE_ENUM"},
      {3941, 11858, "CDB_DISABLE_ENABLE_ENUM"},
      {3956, 11871, "CDB_FALSE_TRUE_ENUM"},
      {4151, 12047, "CDB_HD_KESPE3_HIP_GEN3_COEFF_1_SEL_ENUM"},
      {4256, 12152, "CDB_HD_KESPE3_HIP_GEN3_COEFF_16_SEL_ENUM"},
      {4312, 12252, "CDB_HD_KESPE3_HIP_GEN3_COEFF_24_SEL_ENUM"},
      {4347, 12259, "CDB_HD_KESPE3_HIP_RSTCTRL_TIMER_B_TYPE_ENUM"},
      {4363, 12246, "CDB_HD_KESPE3_HIP_RSTCTRL_TIMER_J_TYPE_ENUM"},
      {4418, 11861, "CDB_HD_KESPE3_HIP_RX_SOP_CTRL_ENUM"},
      {4442, 12367, "CDB_HD_KESPE3_HIP_SEL_ENABLE_PCS_RX_FIFO_ERR_ENUM"},
      {4443, 12368, "CDB_TRUE_FALSE_ENUM"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    streams.clear();
    atom.set_enum(c.cga_id, 3);
    setmap_test::MODEL_PTR model = model_for(c.type);
    ASSERT_EQ(outcome_name(model.get()), ENUM);
    arch_group.set_index(&atom, 2);  // the resolved index is not used
    current_atom(5);
    model->process_atom(&atom, streams);
    // No user string is set here for value 3, so the host's text is the enumeration's name, "="
    // and the number. This way the one text proves both the enumeration and the value passed on.
    const std::string text = std::string(c.enumeration) + "=3";
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "get_block_type", "get_enum_data hip0 " + std::to_string(c.cga_id) + " -> true",
                   "mux_select_cga_enum 5 " + text}));
    EXPECT_EQ(writes_of(streams), LOG{"string 5 " + text});
  }
}

TEST_F(HardIpTest, EnumValueIsConvertedAsReadAndEveryCallReadsAgain) {
  // 3926 and 3928 share an enumeration and read each their own setting.
  asmhost::astr_set_user_string("CDB_TRUE_FALSE_ENUM", 0, "true");
  asmhost::astr_set_user_string("CDB_TRUE_FALSE_ENUM", 1, "false");
  // Opposite values tell the two settings apart: type 3926 reads 1 and writes "false", type 3928
  // reads 0 and writes "true".
  atom.set_enum(11844, 1);
  atom.set_enum(11846, 0);
  atom.set_enum(12361, 77);  // outside any named value: passed on unchanged
  current_atom(9);
  setmap_test::MODEL_PTR model = model_for(3926);
  const long attempts = asmhost::mem_allocation_attempts();
  model->process_atom(&atom, streams);
  model->process_atom(&atom, streams);
  EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts + 2) << "one holder per call";
  // Two calls made two holders, and both are gone again; the one live allocation is the model
  // still held here.
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, 1) << "only the model is left";
  // This points the shared descriptor at type 3928, so the model built for 3926 must not be run
  // after it.
  model_for(3928)->process_atom(&atom, streams);
  model_for(3196)->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), (LOG{"string 9 false", "string 9 false", "string 9 true",
                                     "string 9 CDB_HD_KESPE3_HIP_BASE_COUNTER_SEL_ENUM=77"}));
}

TEST_F(HardIpTest, EveryHardIpTypeReadsOneSettingOfItsRangeAndWritesAtTheCurrentAtomIndex) {
  // One bit per setting makes a bit-vector model write exactly once, as an enum model does, so
  // both kinds can be checked for four log entries and one write.
  for (int id = 3721; id <= 4001; ++id) atom.set_bits(id, "1");
  // Each setting's value is its own id, so the "=id" in the written text shows that the value came
  // from the setting named in the log.
  for (int id = 11842; id <= 12368; ++id) atom.set_enum(id, id);
  current_atom(6);
  std::set<int> bitvec_ids;
  std::set<int> enum_ids;
  for (int type = 3156; type <= 4477; ++type) {
    setmap_test::MODEL_PTR model = model_for(type);
    const std::string outcome = outcome_name(model.get());
    // The sweep runs over types of other models as well; those are skipped, and the counts at the
    // end guard against skipping too many.
    if (outcome != BITVEC && outcome != ENUM) continue;
    SCOPED_TRACE(type);
    streams.clear();
    model->process_atom(&atom, streams);
    const LOG& log = asmhost::call_log();
    ASSERT_EQ(log.size(), 4u);
    const std::string read = outcome == BITVEC ? "get_bitvec_data hip0 " : "get_enum_data hip0 ";
    ASSERT_EQ(log[2].rfind(read, 0), 0u) << log[2];
    // The rest of the entry looks like "3721 -> true"; stoi stops at the space and gives 3721.
    const int id = std::stoi(log[2].substr(read.size()));
    ASSERT_TRUE((outcome == BITVEC ? bitvec_ids : enum_ids).insert(id).second) << "setting " << id << " read twice";
    ASSERT_EQ(streams.writes().size(), 1u);
    EXPECT_EQ(streams.writes()[0].index, 6u);
    if (outcome == ENUM) {
      EXPECT_NE(streams.writes()[0].text.find("=" + std::to_string(id)), std::string::npos);
    }
  }
  // 4001 - 3721 + 1 = 281, and the set holds distinct ids, so this count with the two ends below
  // leaves no gap.
  EXPECT_EQ(bitvec_ids.size(), 281u);
  EXPECT_EQ(*bitvec_ids.begin(), 3721);
  EXPECT_EQ(*bitvec_ids.rbegin(), 4001);  // so every setting from 3721 to 4001, once
  // The enum ids do not fill their range: 240 are read out of the 527 from 11842 to 12368, so only
  // the bounds are checked besides the count.
  EXPECT_EQ(enum_ids.size(), 240u);
  EXPECT_GE(*enum_ids.begin(), 11842);
  EXPECT_LE(*enum_ids.rbegin(), 12368);
}

TEST_F(HardIpTest, StopsBehindAnOpenGate) {
  struct CASE {
    int type;
    bool fail_holder;
    const char* text;
    const char* file;
    LOG log;
  };
  // The order matters: the second case needs setting 12361 to be absent, and the third puts it on
  // the shared atom. The third log ends before get_enum_data because the holder is allocated
  // before the setting is read.
  const CASE cases[] = {
      {4391, false, "Failed to get bitvec data from atom.", BITVEC_FILE,
       LOG{"get_type", "get_block_type", "get_bitvec_data hip0 3932 -> false"}},
      {3196, false, "Failed to get enum data from atom.", ENUM_FILE,
       LOG{"get_type", "get_block_type", "get_enum_data hip0 12361 -> false"}},
      {3196, true, "enum_base != NULL", ENUM_FILE, LOG{"get_type", "get_block_type"}},
  };
  current_atom(1);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    setmap_test::MODEL_PTR model = model_for(c.type);
    if (c.fail_holder) {
      // With the setting present, the failed allocation is the only thing that can stop the call.
      atom.set_enum(12361, 1);
      asmhost::mem_fail_class("ZEL_ENUM_TYPE");
    }
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    // Reset right after the call, so the forced failure does not reach later allocations.
    asmhost::mem_fail_reset();
    EXPECT_EQ(error.text(), c.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), c.file);
    EXPECT_EQ(asmhost::call_log(), c.log);
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(HardIpTest, ModelsAnswerQueryAtom) {
  // No current atom is set and process_atom is not called, so the answer 1 does not depend on an
  // open gate.
  for (int type : {3932, 3196}) EXPECT_EQ(model_for(type)->query_atom(), 1);
}

}  // namespace
