// SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR: each arch-group type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_g3pcs_tx_chnl_enum_auto_generated_asm.h"

namespace {

// Ties the enumeration settings of the Gen3 transmit channel to their arch-group types and passes
// the finished table to the shared process_enum_str.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_g3pcs_tx_chnl_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_TX_CLK_SEL_ENUM>(3681, 12383),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_ENCODER_ENUM>(3682, 12384),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_SCRAMBLER_ENUM>(3683, 12385),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_REVERSE_LPBK_ENUM>(3685, 7781),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_PRBS_GENERATOR_ENUM>(3686, 12387),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_TX_POL_COMPL_ENUM>(3687, 12388),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_TX_LANE_NUM_ENUM>(3688, 12389),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_TX_G3_DCBAL_ENUM>(3689, 12390),
    setmap_enum_row<CDB_HD_G3PCS_TX_CHNL_TX_GBOX_BYP_ENUM>(3690, 7783),
};
// Type 3684 is left out because it stands for the bit-vector setting 4007 of this channel, which
// SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC writes.
SETMAP_CLASS_ROWS(SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR, ROWS);

// Has to stand between ROWS and TABLE: it is computed from the first at compile time, and the
// second is given a pointer into it.
constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
