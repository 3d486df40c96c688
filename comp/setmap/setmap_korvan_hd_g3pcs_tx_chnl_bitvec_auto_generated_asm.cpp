// SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC: each arch-group type writes one bit-vector setting bit by bit.
#include "setmap_korvan_hd_g3pcs_tx_chnl_bitvec_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_g3pcs_tx_chnl_bitvec_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_BITVEC_ROW ROWS[] = {
    {3684, 4007},
};
SETMAP_CLASS_ROWS(SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC, ROWS);

constexpr SETMAP_BITVEC_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS)};

}  // namespace

void SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bitvec(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
