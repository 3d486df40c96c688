// SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration; a type that the family decides has a row for each flag value.
constexpr SETMAP_FAMILY_ENUM_STR_ROW ROWS[] = {
    {SETMAP_READ_WHEN::SIDE_SETTINGS, setmap_enum_row<CDB_HD_SMRT_TX_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM>(3509, 5018)},
    {SETMAP_READ_WHEN::PLAIN_SETTINGS, setmap_enum_row<CDB_HD_SMRT_TX_PCS_PLD_IF_DATA_SOURCE_ENUM>(3509, 12627)},
};
SETMAP_CLASS_ROWS(SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR, ROWS);

// The rows of each flag value, and their user strings.
constexpr auto FLAG_ROWS = setmap_family_enum_str_data<setmap_row_types(ROWS)>(ROWS);

constexpr SETMAP_FAMILY_ENUM_STR_TABLES TABLE = FLAG_ROWS.tables(UNKNOWN_TYPE_TEXT);

}  // namespace

SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR::SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_FAMILY_TRANSCEIVER_MODEL(arch_group, "unknown family for HSSI TX_PCS_PLD_IF",
                                      SETMAP_SITE{FILE_NAME, __LINE__}) {}

void SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                     ASMDB_SETTING_STREAMS& streams) {
  process_family_enum_str(atom, streams, TABLE, SETMAP_SITE{FILE_NAME, __LINE__});
}
