// SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR: its one type writes its enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW SETTINGS[] = {
    setmap_enum_row<CDB_HD_SMRT_TX_PCS_PMA_IF_BLOCK_SEL_ENUM>(3495, 5017),
};
static_assert(std::size(SETTINGS) == 1, "one row per arch-group type");
static_assert(setmap_types_rising(SETTINGS), "setting rows by rising type");

// One row: its overload gives the user string, so there is no user-string table.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {
    "unknown arch_type for SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR archgroup", SETTINGS, std::size(SETTINGS),
    nullptr, 0};

}  // namespace

void SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                     ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
