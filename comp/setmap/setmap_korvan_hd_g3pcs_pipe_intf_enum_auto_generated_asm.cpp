// SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR: each arch-group type writes one enumeration setting as its user
// string.
#include "setmap_korvan_hd_g3pcs_pipe_intf_enum_auto_generated_asm.h"

namespace {

// Binds arch-group types of the Gen3 PIPE interface to enumeration settings and to the user
// strings of those enumerations. Both arrays are built at compile time and joined in TABLE, so
// process_atom prepares nothing itself and just hands TABLE to the shared process_enum_str with
// the atom and the output streams.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_g3pcs_pipe_intf_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM>(3691, 12394),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_RATE_MATCH_PAD_INSERTION_ENUM>(3692, 8101),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_IND_ERROR_REPORTING_ENUM>(3693, 8097),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G3_ENUM>(3694, 8100),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_PHYSTATUS_RST_TOGGLE_G12_ENUM>(3695, 8099),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_CDR_CONTROL_ENUM>(3696, 12395),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_CID_ENABLE_ENUM>(3697, 12396),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_PARITY_CHK_TS1_ENUM>(3698, 12397),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_RXVALID_MASK_ENUM>(3699, 12398),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_PH_FIFO_REG_MODE_ENUM>(3700, 12399),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_TEST_MODE_TIMERS_ENUM>(3701, 12400),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_INF_EI_ENABLE_ENUM>(3702, 12401),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3703, 12402),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3704, 12403),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3705, 12404),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_CP_CONS_SEL_ENUM>(3706, 12405),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_ASN_ENABLE_ENUM>(3716, 12417),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3717, 12415),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3718, 12416),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3719, 12418),
    setmap_enum_row<CDB_HD_G3PCS_PIPE_INTF_TEST_OUT_SEL_ENUM>(3723, 8103),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3724, 12422),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3725, 8096),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3726, 8095),
    setmap_enum_row<CDB_FALSE_TRUE_ENUM>(3729, 8094),
};
// The types left out between 3691 and 3729 are 3707 to 3715, 3720 to 3722, 3727 and 3728. Those
// are the rows of the bit-vector model of the same interface, so the two tables share no type.
SETMAP_CLASS_ROWS(SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR, ROWS);

// Derived from ROWS, so the strings follow when a row changes its enumeration. Ten rows use
// CDB_FALSE_TRUE_ENUM and differ just in type and setting.
constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

// The pointer into USER_STRINGS can be a constant because that array has static storage; a local
// array would not compile here.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
