// The generated transceiver models: enumeration settings as user strings, bit-vector settings bit by bit.
#include <stdexcept>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "astr_strings.h"
#include "cga_interface.h"
#include "setmap_test_support.h"
#include "zel_bool_vector_sys.h"

namespace {

using setmap_test::bits_written;
using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

const char* const G3PCS_PIPE_INTF_ENUM = "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR";
const char* const G3PCS_TX_ENUM = "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR";

// The atom's name a0 is part of the call-log lines that the tests expect, so renaming it changes
// them all.
class TransceiverTest : public setmap_test::ModelTest {
 protected:
  TransceiverTest() : ModelTest("a0") {}
};

// One expected mapping: the arch type put into the descriptor, the name of the model the factory
// must choose, the id under which the setting is read, and the enumeration whose name begins the
// written text.
struct ENUM_ROW {
  int type;
  const char* model;
  int cga_id;
  const char* enumeration;
};

// The ids are spelled out because they do not follow the types: 3716 reads 12417 while 3717 reads
// 12415. Gaps in the types, such as 3684 and 3707 to 3715, are bit-vector types and stand in
// BITVEC_ROWS. Several types share CDB_FALSE_TRUE_ENUM, so for them only the id tells one row from
// another.
const ENUM_ROW G3PCS_ENUM_ROWS[] = {
    {3691, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12394, "CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM"},
    {3692, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8101,
     "CDB_HD_G3PCS_PIPE_INTF_RATE_MATCH_PAD_INSERTION_ENUM"},
    {3693, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8097, "CDB_HD_G3PCS_PIPE_INTF_IND_ERROR_REPORTING_ENUM"},
    {3694, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8100,
     "CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G3_ENUM"},
    {3695, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8099,
     "CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G12_ENUM"},
    {3696, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12395, "CDB_HD_G3PCS_PIPE_INTF_CDR_CONTROL_ENUM"},
    {3697, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12396, "CDB_HD_G3PCS_PIPE_INTF_CID_ENABLE_ENUM"},
    {3698, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12397, "CDB_HD_G3PCS_PIPE_INTF_PARITY_CHK_TS1_ENUM"},
    {3699, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12398, "CDB_HD_G3PCS_PIPE_INTF_RXVALID_MASK_ENUM"},
    {3700, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12399, "CDB_HD_G3PCS_PIPE_INTF_PH_FIFO_REG_MODE_ENUM"},
    {3701, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12400, "CDB_HD_G3PCS_PIPE_INTF_TEST_MODE_TIMERS_ENUM"},
    {3702, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12401, "CDB_HD_G3PCS_PIPE_INTF_INF_EI_ENABLE_ENUM"},
    {3703, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12402, "CDB_FALSE_TRUE_ENUM"},
    {3704, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12403, "CDB_FALSE_TRUE_ENUM"},
    {3705, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12404, "CDB_FALSE_TRUE_ENUM"},
    {3706, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12405, "CDB_HD_G3PCS_PIPE_INTF_CP_CONS_SEL_ENUM"},
    {3716, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12417, "CDB_HD_G3PCS_PIPE_INTF_ASN_ENABLE_ENUM"},
    {3717, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12415, "CDB_FALSE_TRUE_ENUM"},
    {3718, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12416, "CDB_FALSE_TRUE_ENUM"},
    {3719, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12418, "CDB_FALSE_TRUE_ENUM"},
    {3723, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8103, "CDB_HD_G3PCS_PIPE_INTF_TEST_OUT_SEL_ENUM"},
    {3724, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 12422, "CDB_FALSE_TRUE_ENUM"},
    {3725, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8096, "CDB_FALSE_TRUE_ENUM"},
    {3726, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8095, "CDB_FALSE_TRUE_ENUM"},
    {3729, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR", 8094, "CDB_FALSE_TRUE_ENUM"},
    {3657, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12369, "CDB_HD_G3PCS_RX_CHNL_RX_CLK_SEL_ENUM"},
    {3658, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12370, "CDB_HD_G3PCS_RX_CHNL_TX_CLK_SEL_ENUM"},
    {3659, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12371, "CDB_HD_G3PCS_RX_CHNL_DECODER_ENUM"},
    {3660, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12372, "CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_ENUM"},
    {3661, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7767, "CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_ENUM"},
    {3662, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7768, "CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_SM_ENUM"},
    {3663, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7772, "CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_ENUM"},
    {3664, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7773, "CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_LATENCY_ENUM"},
    {3665, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12373, "CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_LFSR_CHECK_ENUM"},
    {3666, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12374, "CDB_HD_G3PCS_RX_CHNL_PARALLEL_LPBK_ENUM"},
    {3667, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7770, "CDB_HD_G3PCS_RX_CHNL_LPBK_FORCE_ENUM"},
    {3668, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7774, "CDB_HD_G3PCS_RX_CHNL_REVERSE_LPBK_ENUM"},
    {3669, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12375, "CDB_HD_G3PCS_RX_CHNL_RX_POL_COMPL_ENUM"},
    {3670, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12376, "CDB_HD_G3PCS_RX_CHNL_RX_LANE_NUM_ENUM"},
    {3675, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7776, "CDB_HD_G3PCS_RX_CHNL_RX_FORCE_BALIGN_ENUM"},
    {3677, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7778, "CDB_HD_G3PCS_RX_CHNL_RX_TEST_OUT_SEL_ENUM"},
    {3678, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 12382, "CDB_HD_G3PCS_RX_CHNL_RX_G3_DCBAL_ENUM"},
    {3679, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7775, "CDB_HD_G3PCS_RX_CHNL_RX_B4GB_PAR_LPBK_ENUM"},
    {3680, "SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR", 7777, "CDB_HD_G3PCS_RX_CHNL_RX_INS_DEL_ONE_SKIP_ENUM"},
    {3681, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12383, "CDB_HD_G3PCS_TX_CHNL_TX_CLK_SEL_ENUM"},
    {3682, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12384, "CDB_HD_G3PCS_TX_CHNL_ENCODER_ENUM"},
    {3683, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12385, "CDB_HD_G3PCS_TX_CHNL_SCRAMBLER_ENUM"},
    {3685, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 7781, "CDB_HD_G3PCS_TX_CHNL_REVERSE_LPBK_ENUM"},
    {3686, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12387, "CDB_HD_G3PCS_TX_CHNL_PRBS_GENERATOR_ENUM"},
    {3687, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12388, "CDB_HD_G3PCS_TX_CHNL_TX_POL_COMPL_ENUM"},
    {3688, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12389, "CDB_HD_G3PCS_TX_CHNL_TX_LANE_NUM_ENUM"},
    {3689, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 12390, "CDB_HD_G3PCS_TX_CHNL_TX_G3_DCBAL_ENUM"},
    {3690, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR", 7783, "CDB_HD_G3PCS_TX_CHNL_TX_GBOX_BYP_ENUM"},
};

// No user string is registered here, so the text falls back to the enumeration's name and the
// number. Type 3691 with value 2 at index 5 must write
// "CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM=2".
TEST_F(TransceiverTest, EveryGen3EnumTypeReadsItsSettingAndWritesItsUserString) {
  for (const ENUM_ROW& row : G3PCS_ENUM_ROWS) {
    SCOPED_TRACE(row.type);
    // The stream belongs to the fixture and would otherwise still hold the writes of the previous
    // row.
    streams.clear();
    // An atom can hold several settings at once, so a read under the wrong id might still succeed
    // once other rows have run. The id in the expected log line catches that.
    atom.set_enum(row.cga_id, 2);
    setmap_test::MODEL_PTR model = model_for(row.type, 5);
    EXPECT_EQ(outcome_name(model.get()), row.model);
    // Stops the test here, since the next line dereferences the model.
    ASSERT_NE(model, nullptr);
    model->process_atom(&atom, streams);
    const std::string text = std::string(row.enumeration) + "=2";
    // Compares the whole log, so an extra call, a missing one or another order fails as well as a
    // wrong value.
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "resolve_index a0 -> 5", "get_enum_data a0 " + std::to_string(row.cga_id) + " -> true",
                   "mux_select_cga_enum 5 " + text}));
    EXPECT_EQ(writes_of(streams), LOG{"string 5 " + text});
  }
}

// The holder of the read ends after the write, not before it, also when the text goes through a width map.
TEST_F(TransceiverTest, EnumHolderIsDeletedAfterTheWrite) {
  // Adds the "destruct" line to the call log; the other tests leave it off and expect logs without
  // it.
  asmhost::set_holder_log_enabled(true);
  // Only the second case uses this string. Its width map puts "id" in front, so "width_32" is
  // written as "idwidth_32", while the first case has no user string and falls back to the name
  // with "=4".
  asmhost::astr_set_user_string("CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", 4, "width_32");
  struct CASE {
    int type;
    int cga_id;
    const char* written;
  };
  const CASE cases[] = {
      {3691, 12394, "CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM=4"},
      {3739, 7598, "idwidth_32"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    atom.set_enum(c.cga_id, 4);
    setmap_test::MODEL_PTR model = model_for(c.type, 5);
    model->process_atom(&atom, streams);
    // The destruct line has to be last. A holder destroyed before the write would put it ahead of
    // mux_select_cga_enum.
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "resolve_index a0 -> 5", "get_enum_data a0 " + std::to_string(c.cga_id) + " -> true",
                   "mux_select_cga_enum 5 " + std::string(c.written), "destruct ZEL_ENUM_BASE"}));
  }
  // The user strings are set through free functions and not through a fixture member, so the test
  // removes its own entries.
  asmhost::astr_clear_user_strings();
}

TEST_F(TransceiverTest, NamedValuesAreWrittenByTheirUserString) {
  // Rows that share an enumeration use one overload, each with its own setting.
  asmhost::astr_set_user_string("CDB_FALSE_TRUE_ENUM", 0, "false");
  asmhost::astr_set_user_string("CDB_FALSE_TRUE_ENUM", 1, "true");
  // The two settings get different values, so a model that read the other's id would write the
  // wrong word: 3703 reads 12402 and gives "true", 3729 reads 8094 and gives "false".
  atom.set_enum(12402, 1);
  atom.set_enum(8094, 0);
  // The temporary model is destroyed at the end of this statement, before the next model_for call
  // overwrites the shared descriptor.
  model_for(3703, 2)->process_atom(&atom, streams);
  model_for(3729, 3)->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), (LOG{"string 2 true", "string 3 false"}));
  asmhost::astr_clear_user_strings();
}

// The index is resolved before the type is looked up. An atom without an index therefore ends the
// call quietly, even when the descriptor's type is one the model does not know.
TEST_F(TransceiverTest, UnresolvedAtomMakesNoFurtherHostCall) {
  for (int type : {3691, 3684}) {  // a type with a row, and one without
    // Built anew on each pass, which also resets the descriptor and empties the call log. The
    // model is made for 3691 both times; only the type it finds later differs.
    setmap_test::MODEL_PTR model = model_for(3691, -1);
    arch_group.set_type(type);
    // Taken after the model exists, so its own allocations are not counted.
    const long attempts = asmhost::mem_allocation_attempts();
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index a0 -> -1"}));
    EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts) << "no holder for an atom without an index";
  }
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(TransceiverTest, TypeOfAnotherClassIsReportedAtTheFirstResolvedAtom) {
  // 3684 is the transmit channel's bit-vector type.
  setmap_test::MODEL_PTR model = model_for(3681, 1);
  // The factory would choose another class for 3684, so the type is changed after the model is
  // built. The model sees the change because it asks the descriptor during process_atom.
  arch_group.set_type(3684);
  const long attempts = asmhost::mem_allocation_attempts();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
  EXPECT_EQ(error.text(), "unknown arch_type for SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), "comp/setmap/setmap_korvan_hd_g3pcs_tx_chnl_enum_auto_generated_asm.cpp");
  // Only asks for some line number, so that edits to the reported file do not break the test.
  EXPECT_GT(error.line(), 0);
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index a0 -> 1"}));
  // The type is rejected before a holder is allocated, so the attempt count does not move.
  EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts);
  EXPECT_TRUE(streams.writes().empty());
}

// The atom has no setting 12394 here, so the read answers false. The model must report that and
// not write the holder's initial value.
TEST_F(TransceiverTest, FailedEnumReadStopsWithoutWriting) {
  setmap_test::MODEL_PTR model = model_for(3691, 1);
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
  EXPECT_EQ(error.text(), "Failed to get enum data from atom.");
  EXPECT_EQ(error.file(), "comp/setmap/setmap_korvan_hd_g3pcs_pipe_intf_enum_auto_generated_asm.cpp");
  EXPECT_EQ(asmhost::call_log().back(), "get_enum_data a0 12394 -> false");
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(TransceiverTest, HolderThatCannotBeAllocatedIsReported) {
  setmap_test::MODEL_PTR model = model_for(3661, 1);
  // The setting is present, so the only thing that can stop the call is the holder's allocation.
  atom.set_enum(7767, 1);
  // Fails by class name and not by count, so the test does not depend on how many allocations come
  // first.
  asmhost::mem_fail_class("ZEL_ENUM_TYPE");
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
  // Ends the forced failure before the checks below. internal_error_of has already caught the
  // exception, so this line is reached in the reported case.
  asmhost::mem_fail_reset();
  EXPECT_EQ(error.text(), "enum_base != NULL");
  EXPECT_EQ(error.file(), "comp/setmap/setmap_korvan_hd_g3pcs_rx_chnl_enum_auto_generated_asm.cpp");
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index a0 -> 1"})) << "no read without a holder";
  EXPECT_TRUE(streams.writes().empty());
}

// A reader that answers true without touching its output, or throws.
class ODD_READER : public asmhost::SETTING_READER {
 public:
  // False: an enumeration read claims success with the holder unchanged. True: both reads throw.
  bool throws = false;
  // Does not call the base reader, so the holder keeps the value it was constructed with.
  bool get_enum_data(CDB_ATOM_NODE*, int, ZEL_ENUM_BASE*) override {
    if (throws) throw std::runtime_error("reader failure");
    return true;
  }
  // Lets the base reader fill the vector before throwing, so the exception passes through a vector
  // that already owns storage.
  bool get_bitvec_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR* out) override {
    const bool found = SETTING_READER::get_bitvec_data(atom, cga_id, out);
    if (throws) throw std::runtime_error("reader failure");
    return found;
  }
};

// A true answer is taken at its word: the model does not check that the reader stored anything.
// The holder starts at -1, so the text ends in "=-1".
TEST_F(TransceiverTest, ValueLeftAtTheInitialValueIsConvertedAsItIs) {
  ODD_READER reader;
  ASM_MODEL::s_cga_interface = &reader;
  model_for(3685, 6)->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), LOG{"string 6 CDB_HD_G3PCS_TX_CHNL_REVERSE_LPBK_ENUM=-1"});
}

// The check that nothing stays allocated is made by the fixture's TearDown; the body only checks
// that the exceptions pass through the models unchanged and that no write happened.
TEST_F(TransceiverTest, ExceptionFromTheReaderLeavesNothingAllocated) {
  ODD_READER reader;
  reader.throws = true;
  ASM_MODEL::s_cga_interface = &reader;
  // Gives the vector bits to hold when the reader throws. The enumeration read needs no setting,
  // as it throws before looking at the atom.
  atom.set_bits(4007, "1011");
  setmap_test::MODEL_PTR enum_model = model_for(3685, 6);
  EXPECT_THROW(enum_model->process_atom(&atom, streams), std::runtime_error);
  // Made only after the first model has been used, because model_for overwrites the descriptor
  // that both read.
  setmap_test::MODEL_PTR bitvec_model = model_for(3684, 6);
  EXPECT_THROW(bitvec_model->process_atom(&atom, streams), std::runtime_error);
  EXPECT_TRUE(streams.writes().empty());
}

// Like ENUM_ROW but without an enumeration, since bits are written directly and no text is formed.
struct BITVEC_ROW {
  int type;
  const char* model;
  int cga_id;
};

// The ids mostly rise with the types within a model, except that 3727 reads 4021 and 3728 reads
// 4020. That pair has a test of its own below.
const BITVEC_ROW BITVEC_ROWS[] = {
    {3707, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4008},
    {3708, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4009},
    {3709, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4010},
    {3710, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4011},
    {3711, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4012},
    {3712, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4013},
    {3713, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4014},
    {3714, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4015},
    {3715, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4016},
    {3720, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4017},
    {3721, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4018},
    {3722, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4019},
    {3727, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4021},
    {3728, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC", 4020},
    {3671, "SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC", 4002},
    {3672, "SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC", 4003},
    {3673, "SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC", 4004},
    {3674, "SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC", 4005},
    {3676, "SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC", 4006},
    {3684, "SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC", 4007},
    {3774, "SETMAP_HD_PCS10G_RX_CHNL_BITVEC_TO_BITVEC", 3711},
    {3848, "SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC", 3714},
    {3857, "SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC", 3715},
    {3858, "SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC", 3716},
    {3537, "SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_BITVEC_TO_BITVEC", 2119},
    {3538, "SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_BITVEC_TO_BITVEC", 2120},
};

// The text form has the most significant bit first, while the writes start at position 0. So "110"
// must give bit 0 as 0, then bits 1 and 2 as 1; a reversed vector would fail.
TEST_F(TransceiverTest, EveryBitVectorTypeReadsItsSettingAndWritesItsBits) {
  for (const BITVEC_ROW& row : BITVEC_ROWS) {
    SCOPED_TRACE(row.type);
    streams.clear();
    // Each row gets the same bits, so a mixed-up id shows in the log line of the read and not in
    // the written values.
    atom.set_bits(row.cga_id, "110");
    setmap_test::MODEL_PTR model = model_for(row.type, 9);
    EXPECT_EQ(outcome_name(model.get()), row.model);
    ASSERT_NE(model, nullptr);
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(),
              (LOG{"get_type", "resolve_index a0 -> 9", "get_bitvec_data a0 " + std::to_string(row.cga_id) + " -> true",
                   "mux_select_bit 9 0 0", "mux_select_bit 9 1 1", "mux_select_bit 9 2 1"}));
  }
}

// Different values make an exchange of the two ids visible. Type 3727 reads 4021 and writes 1 at
// index 1; with the ids exchanged, the writes would be "bit 1 0 0" and "bit 2 0 1".
TEST_F(TransceiverTest, CrossedPipeInterfaceRows) {
  atom.set_bits(4021, "1");
  atom.set_bits(4020, "0");
  model_for(3727, 1)->process_atom(&atom, streams);
  model_for(3728, 2)->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), (LOG{"bit 1 0 1", "bit 2 0 0"}));
}

// The first five characters are bits 36 to 32, the other 32 are bits 31 to 0. Bit 32 is 0 while
// bit 0 is 1, so code that started again at the first word after 32 bits would write a wrong
// value.
TEST_F(TransceiverTest, VectorAcrossAWordBoundaryWritesEachBitOnce) {
  // 37 bits: bit 32 comes from bit 0 of the second word.
  const std::string bits =
      "10110"
      "10000000000000000000000000000011";
  atom.set_bits(4008, bits);
  model_for(3707, 4)->process_atom(&atom, streams);
  EXPECT_EQ(streams.writes().size(), 37u);
  // Every bit goes to the atom's one index; only the bit position changes from write to write.
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) EXPECT_EQ(write.index, 4u);
  // Also fails on a position written twice or left out, because bits_written checks that itself.
  EXPECT_EQ(bits_written(streams), bits);
  // The writes come in rising order, so entry 32 is bit 32 and entry 33 is bit 33, the 1 next to
  // it in "10110".
  EXPECT_EQ(streams.writes()[32].bit, 32u);
  EXPECT_EQ(streams.writes()[32].value, 0u);
  EXPECT_EQ(streams.writes()[33].value, 1u);
}

// An empty setting is not a missing one: the read answers true, no error is reported and the loop
// over the bits runs zero times.
TEST_F(TransceiverTest, EmptyVectorWritesNothing) {
  atom.set_bits(3711, "");
  setmap_test::MODEL_PTR model = model_for(3774, 4);
  model->process_atom(&atom, streams);
  EXPECT_EQ(asmhost::call_log().back(), "get_bitvec_data a0 3711 -> true");
  EXPECT_TRUE(streams.writes().empty());
}

// Covers both ways a bit-vector model reports an error. In the first case the types agree but the
// atom has no setting, so the read fails. In the other two the descriptor's type is changed to one
// the model has no row for.
TEST_F(TransceiverTest, BitVectorModelStops) {
  struct CASE {
    int type;
    int served_type;  // the type the model was built for
    const char* text;
    const char* file;
  };
  // 3681 is an enumeration type of the same channel, and 3536 lies just below 3537, the first type
  // listed for its model.
  const CASE cases[] = {
      {3848, 3848, "Failed to get bitvec data from atom.",
       "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm.cpp"},
      {3681, 3684, "unknown arch_type for SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC archgroup",
       "comp/setmap/setmap_korvan_hd_g3pcs_tx_chnl_bitvec_auto_generated_asm.cpp"},
      {3536, 3537, "unknown arch_type for SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_BITVEC_TO_BITVEC archgroup",
       "comp/setmap/setmap_korvan_hd_pcs8g_pipe_interface_top_bitvec_auto_generated_asm.cpp"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.type);
    setmap_test::MODEL_PTR model = model_for(c.served_type, 3);
    // Comes after the model is built, since the factory chooses the class from the type. In the
    // first case it sets the same type again.
    arch_group.set_type(c.type);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), c.text);
    EXPECT_EQ(error.file(), c.file);
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(TransceiverTest, UnresolvedBitVectorAtomReadsNothing) {
  // A read for 3671 would find this bit and write it, so the empty stream shows that the model
  // stopped at the index.
  atom.set_bits(4002, "1");
  // As with enumerations, a type without a row is not reported while the atom has no index.
  for (int type : {3671, 3684}) {  // a type with a row, and one without
    setmap_test::MODEL_PTR model = model_for(3671, -1);
    arch_group.set_type(type);
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "resolve_index a0 -> -1"}));
  }
  EXPECT_TRUE(streams.writes().empty());
}

// Notes what the library holds while the reader fills it.
class SITE_READER : public asmhost::SETTING_READER {
 public:
  // Replaced on each read, so it describes the latest one only. The model is still in use at that
  // time and is among the blocks.
  std::vector<asmhost::MEM_BLOCK_INFO> held;
  bool get_enum_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_ENUM_BASE* out) override {
    // Taken before the base reader runs: the holder is already allocated when it is handed over.
    held = asmhost::mem_live_blocks(SETMAP_MODULE_NAME);
    return SETTING_READER::get_enum_data(atom, cga_id, out);
  }
  bool get_bitvec_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR* out) override {
    // The base reader goes first here, so that the words it makes the vector hold are part of the
    // snapshot.
    const bool found = SETTING_READER::get_bitvec_data(atom, cga_id, out);
    held = asmhost::mem_live_blocks(SETMAP_MODULE_NAME);
    return found;
  }
};

// The allocation records must name the file that asked for the storage: the model's own source for
// the enumeration holder, the shared vector header for the words of a vector.
TEST_F(TransceiverTest, HolderAndVectorNameTheirAllocationSites) {
  SITE_READER reader;
  ASM_MODEL::s_cga_interface = &reader;
  atom.set_enum(12383, 1);
  atom.set_bits(4007, "101");
  const auto held_except_model = [&] {
    std::vector<std::string> sites;
    for (const asmhost::MEM_BLOCK_INFO& block : reader.held) {
      // rfind with position 0 tests for a prefix only. It drops the model's own block, whose class
      // name begins with "SETMAP_", and keeps what was allocated during the call.
      if (block.class_name.rfind("SETMAP_", 0) != 0) sites.push_back(block.class_name + " " + block.file);
    }
    return sites;
  };
  model_for(3681, 1)->process_atom(&atom, streams);
  // Exactly one block is expected, so a second tracked allocation alive during the read would fail
  // too.
  EXPECT_EQ(held_except_model(),
            LOG{"ZEL_ENUM_TYPE comp/setmap/setmap_korvan_hd_g3pcs_tx_chnl_enum_auto_generated_asm.cpp"});
  model_for(3684, 1)->process_atom(&atom, streams);
  // Only the words are listed; the vector object itself does not appear as a tracked block.
  EXPECT_EQ(held_except_model(), LOG{"ZEL_BOOL_VECTOR words h/zel_bool_vector_sys.h"});
}

TEST_F(TransceiverTest, ModelsAnswerQueryAtom) {
  // One enumeration type and one bit-vector type. The answer is 1 although the atom has no index,
  // so it does not depend on a resolved atom.
  for (int type : {3691, 3707}) EXPECT_EQ(model_for(type, -1)->query_atom(), 1);
}

}  // namespace
