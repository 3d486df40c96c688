// SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_pcs8g_digi_tx_enum_auto_generated_asm.h"

namespace {

// Settings of types 3541 to 3576 are written through one compile-time table. ROWS pairs a type
// with a setting number and, through the template argument, with an enumeration. USER_STRINGS is
// worked out from those enumerations, and TABLE bundles both arrays with their sizes and the text
// for an unknown type. At run time process_atom passes TABLE to process_enum_str, which does the
// lookup and the writing.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs8g_digi_tx_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PMA_DW_ENUM>(3541, 4845),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PCS_BYPASS_ENUM>(3542, 4846),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO_ENUM>(3543, 4847),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_TX_COMPLIANCE_CONTROLLED_DISPARITY_ENUM>(3544, 4848),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_FORCE_KCHAR_ENUM>(3545, 4849),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_FORCE_ECHAR_ENUM>(3546, 4850),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER_ENUM>(3547, 4851),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_DATA_SELECTION_8B10B_ENCODER_INPUT_ENUM>(3548, 4852),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_EIGHTB_TENB_DISP_CTRL_ENUM>(3549, 4853),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER_ENUM>(3550, 4854),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PRBS_GEN_ENUM>(3551, 4855),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_BIST_GEN_ENUM>(3553, 4857),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_BIT_REVERSAL_ENUM>(3554, 4858),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_SYMBOL_SWAP_ENUM>(3555, 4859),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_POLARITY_INVERSION_ENUM>(3556, 4860),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_TX_BITSLIP_ENUM>(3557, 4861),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_AGG_BLOCK_SEL_ENUM>(3558, 4862),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION_ENUM>(3559, 4865),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_DISTRIBUTION_ENUM>(3560, 4867),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_COMPENSATION_ENUM>(3561, 4869),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_BYPASS_PIPELINE_REG_ENUM>(3562, 4866),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_REVLOOP_BACK_RM_ENUM>(3563, 4863),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PHFIFO_WRITE_CLK_SEL_ENUM>(3564, 4864),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_REFCLK_B_CLK_SEL_ENUM>(3565, 4870),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_BS_ENC_ENUM>(3566, 4876),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_PRBS_ENUM>(3567, 4874),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_BIST_ENUM>(3568, 4877),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_SW_FIFOWR_ENUM>(3569, 4880),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_DW_FIFOWR_ENUM>(3570, 4873),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_CLOCK_GATE_FIFORD_ENUM>(3571, 4878),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_DYNAMIC_CLK_SWITCH_ENUM>(3572, 4882),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_AUTO_SPEED_NEGO_GEN2_ENUM>(3573, 4871),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_TXCLK_FREERUN_ENUM>(3574, 4875),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_PCFIFO_URST_ENUM>(3575, 4879),
    setmap_enum_row<CDB_HD_PCS8G_DIGI_TX_TXPCS_URST_ENUM>(3576, 4872),
};
// The setting numbers are spelled out because no fixed offset gives them. Types 3541 to 3558 lie
// 1304 below their settings, as in 3541 + 1304 = 4845, but 3559 goes to 4865 and 3563 to 4863. The
// type numbers have a gap too: 3552 has no row.
SETMAP_CLASS_ROWS(SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR, ROWS);

// Taking the whole ROWS array keeps the strings in step with the enumerations named in the rows.
constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// Holds a pointer and a count for the strings, so USER_STRINGS has to be a named constant with
// static storage; a temporary would leave the pointer dangling.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  // __LINE__ expands here, so the site names this call and not a place inside process_enum_str.
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
