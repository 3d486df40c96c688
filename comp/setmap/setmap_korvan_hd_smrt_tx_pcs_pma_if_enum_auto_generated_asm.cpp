// SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR: its one type writes its enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM>(3495, 5017),
};
SETMAP_CLASS_ROWS(SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR, ROWS);

// One row: its overload gives the user string, so there is no user-string table.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), nullptr, 0};

}  // namespace

void SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                     ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
