// SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR: each arch-group type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_g3pcs_rx_chnl_enum_auto_generated_asm.h"

namespace {

// Feeds the shared process_enum_str with a compile-time table for the Gen3 receive channel: a row
// gives the setting that belongs to a type, and the string array gives the text for the value of
// that setting. The method has no branch per type, so changing what one type writes means changing
// its row.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_g3pcs_rx_chnl_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_CLK_SEL_ENUM>(3657, 12369),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_TX_CLK_SEL_ENUM>(3658, 12370),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_DECODER_ENUM>(3659, 12371),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_ENUM>(3660, 12372),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_ENUM>(3661, 7767),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_BLOCK_SYNC_SM_ENUM>(3662, 7768),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_ENUM>(3663, 7772),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RATE_MATCH_FIFO_LATENCY_ENUM>(3664, 7773),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_DESCRAMBLER_LFSR_CHECK_ENUM>(3665, 12373),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_PARALLEL_LPBK_ENUM>(3666, 12374),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_LPBK_FORCE_ENUM>(3667, 7770),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_REVERSE_LPBK_ENUM>(3668, 7774),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_POL_COMPL_ENUM>(3669, 12375),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_LANE_NUM_ENUM>(3670, 12376),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_FORCE_BALIGN_ENUM>(3675, 7776),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_TEST_OUT_SEL_ENUM>(3677, 7778),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_G3_DCBAL_ENUM>(3678, 12382),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_B4GB_PAR_LPBK_ENUM>(3679, 7775),
    setmap_enum_row<CDB_HD_G3PCS_RX_CHNL_RX_INS_DEL_ONE_SKIP_ENUM>(3680, 7777),
};
// Types run from 3657 to 3680 without 3671 to 3674 and 3676, and the setting ids switch between
// two ranges: 3660 goes to 12372, but 3661 to 7767. Both numbers must therefore be given for a
// row; neither follows from its neighbours.
SETMAP_CLASS_ROWS(SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR, ROWS);

constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// Both lengths are taken from the arrays, so they stay in step when a row is added or removed.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
