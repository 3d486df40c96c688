// SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC: each arch-group type writes one bit-vector setting bit by bit.
#include "setmap_korvan_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm.h"

namespace {

// Serves the three bit-vector settings of the 10G transmit channel by handing a constant table to
// the shared process_bitvec, which copies the bits.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_BITVEC_ROW SETTINGS[] = {
    {3848, 3714},
    {3857, 3715},
    {3858, 3716},
};
// Types 3848, 3857 and 3858 are skipped by the enumeration table of the same channel, so the two
// models share no type.
static_assert(setmap_types_rising(SETTINGS), "setting rows by rising type");

constexpr SETMAP_BITVEC_TABLE TABLE = {"unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC archgroup",
                                       SETTINGS, std::size(SETTINGS)};

}  // namespace

void SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bitvec(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
