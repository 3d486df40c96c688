// SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC: each arch-group type writes one bit-vector setting bit by bit.
#include "setmap_korvan_hd_g3pcs_pipe_intf_bitvec_auto_generated_asm.h"

namespace {

// Pairs arch-group types with bit-vector settings in a constant table and hands it to the shared
// process_bitvec, which does the writing.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_g3pcs_pipe_intf_bitvec_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_BITVEC_ROW ROWS[] = {
    {3707, 4008}, {3708, 4009}, {3709, 4010}, {3710, 4011}, {3711, 4012}, {3712, 4013}, {3713, 4014},
    {3714, 4015}, {3715, 4016}, {3720, 4017}, {3721, 4018}, {3722, 4019}, {3727, 4021}, {3728, 4020},
};
SETMAP_CLASS_ROWS(SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC, ROWS);

// An offset could not replace the rows: 3707 gives 4008, but the last two cross over, 3727 to 4021
// and 3728 to 4020.
constexpr SETMAP_BITVEC_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS)};

}  // namespace

void SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bitvec(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
