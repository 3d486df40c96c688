// SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm.h"

namespace {

// Here the setting behind a type can depend on the device family. ROWS tags its entries with the
// condition under which they apply, and FLAG_ROWS splits them at compile time into one set for
// each flag value. The constructor gives the base class the arch group from which the family is
// judged, and process_atom later hands both sets, as TABLE, to process_family_enum_str.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration; a type that the family decides has a row for each flag value.
constexpr SETMAP_FAMILY_ENUM_STR_ROW ROWS[] = {
    {SETMAP_READ_WHEN::SIDE_SETTINGS,
     setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_DATA_SOURCE_ENUM>(3510, 4900)},
    {SETMAP_READ_WHEN::PLAIN_SETTINGS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_DATA_SOURCE_ENUM>(3510, 11838)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_TESTBUS_SEL_ENUM>(3512, 4912)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE0_ENUM>(3513, 4901)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE1_ENUM>(3514, 4902)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE2_ENUM>(3515, 4903)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE3_ENUM>(3516, 4904)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE4_ENUM>(3517, 4905)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE5_ENUM>(3518, 4906)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE6_ENUM>(3519, 4907)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE7_ENUM>(3520, 4908)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE8_ENUM>(3521, 4909)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE9_ENUM>(3522, 4910)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE10_ENUM>(3523, 4899)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_PLD_SIDE_RESERVED_SOURCE11_ENUM>(3524, 4914)},
    {SETMAP_READ_WHEN::ALWAYS, setmap_enum_row<CDB_HD_SMRT_COM_PCS_PLD_IF_USRMODE_SEL4RST_ENUM>(3527, 4913)},
};
// Type 3510 is the one with two rows: setting 4900 under SIDE_SETTINGS and 11838 under
// PLAIN_SETTINGS, with a different enumeration for each. The other 14 rows are ALWAYS rows, so
// either flag value ends up with 14 + 1 = 15 rows. Types 3511, 3525 and 3526 have none.
SETMAP_CLASS_ROWS(SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR, ROWS);

// The rows of each flag value, and their user strings.
constexpr auto FLAG_ROWS = setmap_family_enum_str_data<setmap_row_types(ROWS)>(ROWS);

// Made by a call on FLAG_ROWS, so it has to come after it.
constexpr SETMAP_FAMILY_ENUM_STR_TABLES TABLE = FLAG_ROWS.tables(UNKNOWN_TYPE_TEXT);

}  // namespace

// The base constructor needs a message and a site besides the arch group, so this class cannot
// simply inherit its constructors. The message names this block, which tells its failure apart
// from that of other family-dependent classes.
SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR::SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_FAMILY_TRANSCEIVER_MODEL(arch_group, "unknown family for HSSI COM_PCS_PLD_IF",
                                      SETMAP_SITE{FILE_NAME, __LINE__}) {}

void SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                      ASMDB_SETTING_STREAMS& streams) {
  process_family_enum_str(atom, streams, TABLE, SETMAP_SITE{FILE_NAME, __LINE__});
}
