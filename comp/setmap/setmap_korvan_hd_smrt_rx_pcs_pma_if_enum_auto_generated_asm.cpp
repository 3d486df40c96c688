// SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_rx_pcs_pma_if_enum_auto_generated_asm.h"

namespace {

// Two types, 3493 and 3494, lead to settings 5012 and 5013 by way of a compile-time table. The
// rows supply the enumerations, USER_STRINGS supplies their texts, and process_atom passes both
// inside TABLE to process_enum_str.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_rx_pcs_pma_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_SMRT_RX_PCS_PMA_IF_BLOCK_SEL_ENUM>(3493, 5012),
    setmap_enum_row<CDB_HD_SMRT_RX_PCS_PMA_IF_CLKSLIP_SEL_ENUM>(3494, 5013),
};
SETMAP_CLASS_ROWS(SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR, ROWS);

constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// The unknown-type text travels in the table, so process_atom needs no check of the type before
// its call.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                     ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
