// SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR: each arch-group type writes one unsigned threshold setting as the
// string that its threshold's map holds for the value.
#include "setmap_korvan_hd_pcs10g_tx_chnl_uint_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_uint_auto_generated_asm.cpp";

// Arch-group type -> threshold setting, its map, and the text of a value that the map lacks.
constexpr SETMAP_FIFO_ROW ROWS[] = {
    {3836, 551, SETMAP_FIFO_THRESHOLD::PEMPTY,
     "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PEMPTY"},
    {3837, 552, SETMAP_FIFO_THRESHOLD::PFULL,
     "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_PFULL"},
    {3838, 553, SETMAP_FIFO_THRESHOLD::EMPTY,
     "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_EMPTY"},
    {3839, 554, SETMAP_FIFO_THRESHOLD::FULL,
     "Cannot find legal attribute setting on CGA_UINT_HD_PCS10G_TX_CHNL_TXFIFO_FULL"},
};
SETMAP_CLASS_ROWS(SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR, ROWS);
static_assert(setmap_fifo_texts_match(ROWS), "each setting reads the map of its own threshold");

constexpr SETMAP_FIFO_TABLE TABLE = {UNKNOWN_TYPE_TEXT, "Failed to get CGA_UINT data from 10G_TX atom.", ROWS,
                                     std::size(ROWS)};

}  // namespace

void SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_threshold(atom, streams, TABLE, SETMAP_SITE{FILE_NAME, __LINE__});
}
