// SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_pcs8g_aggregate_enum_auto_generated_asm.h"

namespace {

// Types 3905 to 3911 are turned into setting numbers and enumerations by constants fixed at
// compile time. ROWS is the single source: USER_STRINGS is derived from it and TABLE joins the
// two. process_atom adds no logic of its own and hands the atom, the streams and TABLE to
// process_enum_str.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs8g_aggregate_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_DATA_AGG_BONDING_ENUM>(3905, 4754),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_PCS_DW_DATAPATH_ENUM>(3906, 4756),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_XAUI_SM_OPERATION_ENUM>(3907, 4752),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_DSKW_SM_OPERATION_ENUM>(3908, 4753),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_DSKW_CONTROL_ENUM>(3909, 4757),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_REFCLKDIG_SEL_ENUM>(3910, 4758),
    setmap_enum_row<CDB_HD_PCS8G_AGGREGATE_AGG_PWDN_ENUM>(3911, 4759),
};
SETMAP_CLASS_ROWS(SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR, ROWS);

// Computed from ROWS, so a row added there needs no second edit here.
constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// Refers to ROWS and USER_STRINGS, so it has to be declared after both.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
