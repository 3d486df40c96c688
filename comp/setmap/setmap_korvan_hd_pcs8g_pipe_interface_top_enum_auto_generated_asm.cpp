// SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_pcs8g_pipe_interface_top_enum_auto_generated_asm.h"

namespace {

// Eight consecutive types, 3529 to 3536, reach their settings through constant tables that need no
// set-up at run time. ROWS determines USER_STRINGS, TABLE gathers both, and process_atom passes
// TABLE on to process_enum_str together with the site of the call.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs8g_pipe_interface_top_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_TX_PIPE_ENABLE_ENUM>(3529, 4917),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_RX_PIPE_ENABLE_ENUM>(3530, 4918),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_PIPE_BYTE_DE_SERIALIZER_EN_ENUM>(3531, 4919),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_TXSWING_ENUM>(3532, 4920),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_RXDETECT_BYPASS_ENUM>(3533, 4921),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_ERROR_REPLACE_PAD_ENUM>(3534, 4922),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_IND_ERROR_REPORTING_ENUM>(3535, 4923),
    setmap_enum_row<CDB_HD_PCS8G_PIPE_INTERFACE_TOP_PHYSTATUS_RST_TOGGLE_ENUM>(3536, 4924),
};
// In these rows a setting number is its type plus 1388, as in 3529 + 1388 = 4917 and 3536 + 1388 =
// 4924.
SETMAP_CLASS_ROWS(SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR, ROWS);

constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// Both counts are taken from the arrays themselves, so adding a row cannot leave a stale length
// behind.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                           ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
